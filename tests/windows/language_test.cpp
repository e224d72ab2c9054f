// Every window in each language the program speaks, as an archer sees it: opened with the language's
// catalogue, each text checked against the room its control gives it, after the program's own
// narrowing. A pseudo-language made from the English texts (each wrapped in markers, a third longer)
// finds any text that never goes through a catalogue. A picture of each window lands in
// QUILLMAR_L10N_SHOTS (or beside this test) for looking at.

#include "working_fixture.h"

#include "controls/Label3d.h"
#include "platform/bitbtn.h"
#include "platform/customlabel.h"
#include "platform/drawtext.h"
#include "platform/help/window.h"
#include "platform/label.h"
#include "platform/maker.h"
#include "platform/messages.h"
#include "platform/panel.h"
#include "reports/report.h"
#include "selection/translate.h"
#include "windows/ResEast.h"
#include "windows/alu.h"
#include "windows/bois.h"
#include "windows/main.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <map>
#include <memory>
#include <set>

namespace {

const QChar Open(0x27E6);

// A text's fault, named by where it stands.
struct Fault {
    QString Where;
    QString Text;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.Where.toStdString() << ": \"" << fault.Text.toStdString() << '"';
}

std::string CoreText(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

QString Name(const QWidget* widget) {
    const QString name = widget->objectName();
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

class Catalogue : public WorkingWindowTest {
protected:
    void SetUp() override {
        WorkingWindowTest::SetUp();
        for (const char* chart : {"QUILLMAR.DA1", "QUILLMAR.DA2", "QUILLMAR.DA3"})
            std::filesystem::copy_file(std::filesystem::path(QUILLMAR_CHART_DIR) / chart, chart);
    }

    void TearDown() override {
        WorkingWindowTest::TearDown();
        SetCoreTranslator(nullptr);
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&program_);
    }

    // The program speaks `language` from here on, its windows made afresh as at start-up.
    void Speak(const char* language) {
        language_ = language;
        const QString name = QString::fromLatin1(language);
        if (name != QLatin1String("en")) {
            // The program's own catalogues are in its resources; the pseudo-language beside this test.
            const QString folder =
                Pseudo() ? QStringLiteral(QUILLMAR_PSEUDO_DIR) : QStringLiteral(":/i18n");
            ASSERT_TRUE(program_.load(QStringLiteral("quillmar_") + name, folder)) << "no catalogue for " << language;
            QCoreApplication::installTranslator(&program_);
            // Qt's own texts (a message box's buttons) as the program loads them, where installed.
            if (!Pseudo() && qt_.load(QStringLiteral("qtbase_") + name,
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(&qt_);
            SetCoreTranslator(&CoreText);
        }
        Application->ReleaseForms();
        InitialiseApplication(*Application);
    }

    bool Pseudo() const { return std::string_view(language_) == "pseudo"; }
    // The program's own English, and the pseudo-language made from it.
    bool English() const { return Pseudo() || std::string_view(language_) == "en"; }

    // Each window as the archer meets it: the main window, the wood window and the Easton and chart
    // windows after a Compute with the longest choices, the about box, the box of a chart without an
    // answer, and the help viewer with its find bar on its own page for a missing help file.
    void OpenEveryWindow(const std::function<void(QWidget*, const char*)>& look) {
        Form1->show();
        look(Form1, "main");

        Form1->WoodClick();
        ClickItem(FrWood->BowType, 0);
        QTest::keyClick(FrWood->BowWeight, Qt::Key_End);
        ClickItem(FrWood->ArrowLength, 7);
        Press(FrWood->BtDo);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_TRUE(FrWood->PResult->isVisible());
        look(FrWood, "wood");
        Press(FrWood->Sortie);

        ComputeTheFullestEastonChart();
        EXPECT_TRUE(Boxes().empty());
        look(Easton, "easton");
        EXPECT_FALSE(Result->LAmo->Caption().isEmpty());
        look(Result, "chart");

        // The boxes the program shows, made as it makes them.
        Form1->About1Click();
        Easton->SBBowWeight->setValue(Easton->SBBowWeight->minimum());
        ClickItem(Easton->LBArrowlen, 0);
        std::filesystem::remove("QUILLMAR.DA2");
        Press(Easton->Compute);
        ASSERT_EQ(Boxes().size(), 2u);
        const char* boxNames[] = {"about", "box-no-chart"};
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& record = Boxes()[i];
            const std::unique_ptr<QMessageBox> box =
                MakeMessageBox(record.text, record.caption,
                               (record.flags & 0xF0) == MB_ICONSTOP ? QMessageBox::Critical
                                                                            : QMessageBox::Information);
            box->show();
            look(box.get(), boxNames[i]);
        }

        // The viewer's own page for a missing help file, then the shipped file with the find bar open.
        help::HelpWindow viewer;
        viewer.Load(QStringLiteral("MISSING.HLP"));
        viewer.resize(640, 480);
        viewer.show();
        look(&viewer, "help-missing");
        std::filesystem::copy_file(std::filesystem::path(QUILLMAR_CHART_DIR) / "QUILLMAR.HLP", "QUILLMAR.HLP");
        viewer.Load(QStringLiteral("QUILLMAR.HLP"));
        auto* find = viewer.findChild<QToolButton*>(QStringLiteral("HelpFind"));
        ASSERT_NE(find, nullptr);
        find->click();
        ASSERT_TRUE(viewer.findChild<QWidget*>(QStringLiteral("HelpFindBar"))->isVisible());
        look(&viewer, "help");
    }

    // The texts the window shows or gives a screen reader, each named by where it stands.
    static std::vector<Fault> Texts(QWidget* window) {
        std::vector<Fault> texts{{Name(window) + ".title", window->windowTitle()}};
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        const QRegularExpression chartData(QStringLiteral("^(Shaft|Model|Weight)[1-7]$|^Code$"));
        for (QWidget* widget : widgets) {
            if (widget != window && !widget->isVisibleTo(window))
                continue;
            const QString name = Name(widget);
            // The charts' codes, and the standard buttons whose texts Qt's own catalogue gives.
            if (chartData.match(widget->objectName()).hasMatch() ||
                qobject_cast<QDialogButtonBox*>(widget->parentWidget()))
                continue;
            texts.push_back({name + ".hint", widget->toolTip()});
            texts.push_back({name + ".name", widget->accessibleName()});
            texts.push_back({name + ".description", widget->accessibleDescription()});
            if (auto* label = qobject_cast<TCustomLabel*>(widget))
                texts.push_back({name, label->Caption()});
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull())
                texts.push_back({name, label->text()});
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts.push_back({name, button->text()});
            if (auto* group = qobject_cast<TRadioGroup*>(widget))
                texts.push_back({name, group->Caption()});
            if (auto* list = qobject_cast<QListWidget*>(widget))
                for (int row = 0; row < list->count(); ++row)
                    texts.push_back({name + QStringLiteral("[%1]").arg(row), list->item(row)->text()});
            if (auto* bar = qobject_cast<QMenuBar*>(widget))
                for (QAction* title : bar->actions()) {
                    texts.push_back({name, title->text()});
                    for (QAction* item : title->menu()->actions())
                        if (!item->isSeparator())
                            texts.push_back({name + "." + title->objectName(), item->text()});
                }
            if (auto* bar = qobject_cast<QToolBar*>(widget))
                texts.push_back({name + ".title", bar->windowTitle()});
            if (auto* browser = qobject_cast<QTextBrowser*>(widget))
                texts.push_back({name + ".page", browser->toPlainText()});
        }
        return texts;
    }

    // Texts with no markers: never looked up in the catalogue. Numbers, inch marks and the like are
    // the charts' and the archer's data.
    static std::vector<Fault> Unmarked(QWidget* window) {
        const QRegularExpression data(QStringLiteral("^[\\d\\s\"'.,:;/*()+-]*$"));
        std::vector<Fault> unmarked;
        for (const Fault& text : Texts(window))
            if (!text.Text.contains(Open) && !data.match(text.Text).hasMatch())
                unmarked.push_back(text);
        return unmarked;
    }

    // The width a caption takes in a font, as the program draws it.
    static int Advance(const QFont& font, const QString& text, unsigned flags = 0) {
        return MeasureText(QFontMetrics(font), text, 1 << 20, flags | DT_SINGLELINE).width();
    }

    // Each text placed on a fixed control that does not fit it: a label past its parent or into the
    // label beside it, a button's caption past its room, a group's caption past its frame, a radio
    // button's or a list's item past its width, a title past its window. `placements` counts the texts
    // measured.
    static std::vector<Fault> Clipped(QWidget* window, int& placements) {
        std::vector<Fault> clipped;
        const auto check = [&](bool fits, const QString& where, const QString& text) {
            ++placements;
            if (!fits)
                clipped.push_back({where, text});
        };
        check(TitleBarWidth(window->windowTitle()) <= window->width() + TForm::FrameWidth,
              Name(window) + ".title", window->windowTitle());
        const QList<TCustomLabel*> labels = window->findChildren<TCustomLabel*>();
        for (TCustomLabel* label : labels) {
            if (!label->isVisibleTo(window) || label->Caption().isEmpty())
                continue;
            bool fits = label->parentWidget()->rect().contains(label->geometry()) &&
                        label->width() >= Advance(label->font(), label->Caption(),
                                                  label->ShowAccelChar() ? 0u : unsigned{DT_NOPREFIX});
            for (TCustomLabel* other : labels)
                fits = fits && (other == label || other->parentWidget() != label->parentWidget() ||
                                !other->isVisibleTo(window) || other->Caption().isEmpty() ||
                                !label->geometry().intersects(other->geometry()));
            check(fits, Name(label), label->Caption());
        }
        for (TBitBtn* button : window->findChildren<TBitBtn*>()) {
            if (!button->isVisibleTo(window))
                continue;
            // A Print button also shows the caption it has while the card is made.
            const QString caption = button->text();
            QStringList captions{caption};
            if (caption == PrintCaption())
                captions << PrintingCaption();
            for (const QString& shown : captions) {
                button->setText(shown);
                check(Advance(button->CaptionFont(), shown) <= button->CaptionRoom(), Name(button), shown);
            }
            button->setText(caption);
        }
        for (TRadioGroup* group : window->findChildren<TRadioGroup*>()) {
            if (!group->isVisibleTo(window))
                continue;
            // The caption narrows to 85 % at most on the frame, 8 pixels in and 4 short of its end.
            QFont narrowest = group->font();
            narrowest.setStretch(85);
            check(QFontMetrics(narrowest).horizontalAdvance(group->Caption()) <= group->width() - 12,
                  Name(group), group->Caption());
            for (int item = 0; item < group->Items().size(); ++item)
                check(group->Button(item)->sizeHint().width() <= group->Button(item)->width(),
                      Name(group) + QStringLiteral("[%1]").arg(item), group->Items()[item]);
        }
        for (QListWidget* list : window->findChildren<QListWidget*>()) {
            if (!list->isVisibleTo(window) || list->objectName().startsWith(QLatin1String("Help")))
                continue;
            for (int row = 0; row < list->count(); ++row)
                check(list->fontMetrics().horizontalAdvance(list->item(row)->text()) + 4 <=
                          list->viewport()->width(),
                      Name(list) + QStringLiteral("[%1]").arg(row), list->item(row)->text());
        }
        // The help viewer's toolbar shows every button, none moved to an overflow menu.
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            for (QToolButton* button : bar->findChildren<QToolButton*>())
                if (button->objectName().startsWith(QLatin1String("Help")))
                    check(button->isVisible() && bar->rect().contains(button->geometry()), Name(button),
                          button->text());
        return clipped;
    }

    // The accelerators of one scope: a letter used twice is a fault.
    static void ExpectUniqueAccelerators(const QStringList& captions, const QString& scope) {
        std::map<QChar, QStringList> users;
        for (const QString& caption : captions) {
            const qsizetype at = caption.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
            if (at >= 0)
                users[caption[at + 1].toLower()] << caption;
        }
        for (const auto& [letter, those] : users)
            EXPECT_EQ(those.size(), 1) << scope.toStdString() << ": " << QString(letter).toStdString()
                                       << " in " << those.join(QStringLiteral(", ")).toStdString();
    }

    static void Shoot(QWidget* window, const QString& file) {
        const QByteArray folder = qgetenv("QUILLMAR_L10N_SHOTS");
        const QString into = folder.isEmpty() ? QStringLiteral(QUILLMAR_SHOT_DIR) : QString::fromLocal8Bit(folder);
        QDir().mkpath(into);
        window->grab().save(into + u'/' + file);
    }

    const char* language_ = "en";
    QTranslator program_;
    QTranslator qt_;
};

class Language : public Catalogue, public ::testing::WithParamInterface<const char*> {};

// Every text the archer meets has gone through the catalogue: in the pseudo-language each carries
// its markers.
TEST_F(Catalogue, EveryTextGoesThroughTheCatalogue) {
    Speak("pseudo");
    OpenEveryWindow([](QWidget* window, const char* name) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const bool helpFile = std::string_view(name) == "help";
        for (const Fault& text : Unmarked(window))
            // The help file's own text is the help file's, not the program's.
            if (!(helpFile && text.Where.endsWith(QLatin1String(".page"))))
                ADD_FAILURE() << name << ": " << ::testing::PrintToString(text);
    });
}

// Every caption fits its control at its fixed size and place, after the program's narrowing; every
// window's accelerators are its own. The pseudo-language, a third longer than English on controls
// sized for English, is counted, not held to it.
TEST_P(Language, EveryCaptionFitsAndEachAcceleratorIsUsedOnce) {
    Speak(GetParam());
    int placements = 0;
    int clippedCount = 0;
    OpenEveryWindow([&](QWidget* window, const char* name) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(50);
        Shoot(window, QStringLiteral("%1-%2.png").arg(QString::fromLatin1(GetParam()), QString::fromLatin1(name)));
        const std::vector<Fault> clipped = Clipped(window, placements);
        clippedCount += static_cast<int>(clipped.size());
        for (const Fault& fault : clipped) {
            if (Pseudo())
                std::cout << name << " clips " << ::testing::PrintToString(fault) << '\n';
            else
                ADD_FAILURE() << name << " clips " << ::testing::PrintToString(fault);
        }

        // One scope for a window's buttons and menu bar, one for each menu. The program's English gives
        // the main window's Help menu and Help button one letter: there the menu bar is a scope of its
        // own.
        QStringList buttons;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(window))
                buttons << button->text();
        if (auto* bar = window->findChild<QMenuBar*>()) {
            QStringList titles;
            for (QAction* title : bar->actions()) {
                titles << title->text();
                QStringList items;
                for (QAction* item : title->menu()->actions())
                    items << item->text();
                ExpectUniqueAccelerators(items, title->text());
            }
            if (English())
                ExpectUniqueAccelerators(titles, QStringLiteral("menu bar"));
            else
                buttons << titles;
        }
        ExpectUniqueAccelerators(buttons, QString::fromLatin1(name));
    });
    std::cout << GetParam() << ": " << clippedCount << " of " << placements << " placements clipped\n";
}

INSTANTIATE_TEST_SUITE_P(Catalogues, Language, ::testing::Values("en", "fr", "de", "pseudo"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
