// The three working windows after a Compute on the shipped charts, with the longest texts they show:
// a picture of each lands beside this test for looking at, and no text may leave its parent or run
// into another text.

#include "working_fixture.h"

#include "controls/Label3d.h"
#include "platform/customlabel.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "windows/ResEast.h"
#include "windows/alu.h"
#include "windows/bois.h"
#include "windows/main.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

class WindowLayout : public WorkingWindowTest {
protected:
    void SetUp() override {
        WorkingWindowTest::SetUp();
        for (const char* chart : {"QUILLMAR.DA1", "QUILLMAR.DA2", "QUILLMAR.DA3"})
            std::filesystem::copy_file(std::filesystem::path(QUILLMAR_CHART_DIR) / chart, chart);
    }

    // Every visible label lies inside its parent and clear of the other visible labels beside it.
    static void ExpectTextsUnclipped(QWidget* window) {
        const QList<TCustomLabel*> labels = window->findChildren<TCustomLabel*>();
        ASSERT_FALSE(labels.isEmpty());
        for (TCustomLabel* label : labels) {
            if (!label->isVisibleTo(window) || label->Caption().isEmpty())
                continue;
            const QString name = label->objectName();
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
                << name.toStdString() << " leaves its parent";
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->Caption()))
                << name.toStdString();
            for (TCustomLabel* other : labels) {
                if (other != label && other->parentWidget() == label->parentWidget() &&
                    other->isVisibleTo(window) && !other->Caption().isEmpty()) {
                    EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                        << name.toStdString() << " runs into " << other->objectName().toStdString();
                }
            }
        }
    }

    // The first row of `area` (in the window's pixels) in `picture` (a grab, in the screen's) with a pixel
    // that is not `ground`: the top of the ink, in the window's pixels.
    static qreal InkTop(const QImage& picture, const QRect& area, QRgb ground) {
        const qreal ratio = picture.devicePixelRatio();
        const QRect pixels =
            QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect() &
            picture.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (picture.pixel(x, y) != ground)
                    return y / ratio;
        return -1;
    }

    static void Shoot(QWidget* window, const char* file) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // At another screen scale, named for it: "wood-window@1.5.png".
        QString name = QString::fromLatin1(file);
        if (const qreal ratio = window->devicePixelRatioF(); ratio != 1)
            name.replace(QStringLiteral(".png"), QStringLiteral("@%1.png").arg(ratio));
        window->grab().save(QString::fromLatin1(QUILLMAR_SHOT_DIR) + "/" + name);
    }
};

TEST_F(WindowLayout, WoodWindowAfterCompute) {
    Form1->WoodClick();
    ClickItem(FrWood->BowType, 1);
    QTest::keyClick(FrWood->BowWeight, Qt::Key_End);
    ClickItem(FrWood->ArrowLength, 7);
    Press(FrWood->BtDo);
    ASSERT_TRUE(Boxes().empty());
    ASSERT_TRUE(FrWood->PResult->isVisible());
    EXPECT_FALSE(FrWood->shaft->text().isEmpty());
    ExpectTextsUnclipped(FrWood);
    // The answer fits its field.
    for (QLineEdit* edit : {FrWood->shaft, FrWood->Spine})
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width())
            << edit->text().toStdString();
    // Each answer stands on the line of its caption, and the weight keeps some air from its caption.
    const QImage panel = FrWood->PResult->grab().toImage();
    const QRgb navy =
        panel.pixel((QPointF(FrWood->shaft->geometry().topRight()) * panel.devicePixelRatio()).toPoint());
    for (const auto& [caption, edit] :
         {std::pair{FrWood->Label1, FrWood->shaft}, {FrWood->Label2, FrWood->Spine}})
        EXPECT_NEAR(InkTop(panel, edit->geometry(), navy), InkTop(panel, caption->geometry(), navy), 1)
            << edit->objectName().toStdString();
    EXPECT_GE(FrWood->LabBWChoice->x() - (FrWood->Label3->x() + FrWood->Label3->width()), 4);
    Shoot(FrWood, "wood-window.png");
}

TEST_F(WindowLayout, EastonAndChartWindowsAfterCompute) {
    ComputeTheFullestEastonChart();
    ASSERT_TRUE(Boxes().empty());
    ASSERT_TRUE(Result->isVisible());
    EXPECT_TRUE(Result->LAmo->Caption().startsWith("AMO Minimum Arrow Weight"));
    ExpectTextsUnclipped(Easton);
    ExpectTextsUnclipped(Result);
    // The overdraw amount's caption stays inside its panel's bevel.
    EXPECT_LE(Easton->Label8->x() + Easton->Label8->width(),
              Easton->Panel5->width() - Easton->Panel5->BevelWidth());
    Shoot(Easton, "easton-window.png");
    Shoot(Result, "chart-window.png");
}

// The Easton window grows but never shrinks below its designed size, so every control stays in reach.
TEST_F(WindowLayout, EastonWindowKeepsItsDesignedSizeAtLeast) {
    Form1->BtEastonClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Easton));
    const QSize designed = Easton->size();
    Easton->resize(300, 250);
    EXPECT_EQ(Easton->size(), designed);
    Easton->resize(designed + QSize(100, 50));
    EXPECT_EQ(Easton->size(), designed + QSize(100, 50));
    for (QWidget* control : std::initializer_list<QWidget*>{Easton->Compute, Easton->BtClose, Easton->Panel4})
        EXPECT_TRUE(Easton->rect().contains(control->geometry())) << control->objectName().toStdString();
}

// Each question's caption sits on its group's frame with the frame's line showing on both sides of
// it: in the group's own font, without narrowing it, the caption ends a few pixels short of the
// frame's right edge at every screen scale.
TEST_F(WindowLayout, RadioGroupCaptionsClearTheirFrames) {
    for (TForm* window : {static_cast<TForm*>(Easton), static_cast<TForm*>(FrWood)}) {
        for (const TRadioGroup* group : window->findChildren<TRadioGroup*>()) {
            const QFontMetricsF metrics(group->font());
            // The caption's box starts 8 pixels in and is 2 wider than its text; the frame's right
            // edge is 2 pixels in from the group's.
            const qreal end = 8 + metrics.horizontalAdvance(group->Caption()) + 2;
            EXPECT_LE(end, group->width() - 2 - 3)
                << group->objectName().toStdString() << " at " << group->devicePixelRatioF();
        }
    }
}

// The disabled short-bow question and overdraw amounts stay readable on their grounds.
TEST_F(WindowLayout, DisabledTextsStandOutFromTheirGround) {
    Form1->BtEastonClick();
    Easton->ResetChoices();
    ASSERT_FALSE(Easton->RGOver->isEnabled());
    ASSERT_FALSE(Easton->LBOverdraw->isEnabled());
    const struct {
        QWidget* control;
        QPalette::ColorRole text, ground;
    } controls[] = {{Easton->RGOver, QPalette::WindowText, QPalette::Window},
                    {Easton->LBOverdraw, QPalette::Text, QPalette::Base}};
    for (const auto& c : controls) {
        const QPalette colours = c.control->palette();
        EXPECT_GE(std::abs(qGray(colours.color(QPalette::Disabled, c.text).rgb()) -
                           qGray(colours.color(QPalette::Disabled, c.ground).rgb())),
                  48)
            << c.control->objectName().toStdString();
    }
}

} // namespace
