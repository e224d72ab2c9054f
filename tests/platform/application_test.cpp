/*
 * Tests the application layer's error report, message boxes, form creation and font choice. A
 * ScopedMessageRecorder puts a recording sink in place of the message sink for its scope, and its
 * Records list each box call in the order it was made, with its call kind, text, caption and
 * flags. The error tests throw from a click handler and from zero-delay timers and check that each
 * throw gives one report and that the event loop keeps running. The message tests check the
 * captions and flags each kind of dialog maps to, how wide a box is drawn, and that its text shows
 * as plain text.
 */
#include "platform/application.h"
#include "platform/fonts.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Call = RecordingMessageSink::Call;

// Counts its FormCreate calls, so the CreateForm test can check the hook runs exactly once.
class CountedForm : public TForm {
public:
    int Created = 0;
    void FormCreate() { ++Created; }
};

TEST(GeneralErrorReport, ExceptionLeavingAHandlerIsReportedAndTheProgramGoesOn) {
    ScopedMessageRecorder boxes;
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    int pressed = 0;
    // The handler counts before it throws, so a count of two shows the second click was still
    // handled after the first report.
    QObject::connect(button, &QPushButton::clicked, [&pressed] {
        ++pressed;
        throw std::runtime_error("Fichier introuvable");
    });
    window.show();

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);

    // The handler ran to the throw both times: what it did before stays done.
    EXPECT_EQ(pressed, 2);
    // One report for each click.
    ASSERT_EQ(boxes->Records.size(), 2u);
    const auto& report = boxes->Records[0];
    EXPECT_EQ(report.call, Call::ShowException);
    // The report is the exception's text with a full stop added, under the program's caption, with
    // the stop icon.
    EXPECT_EQ(report.text, QStringLiteral("Fichier introuvable."));
    EXPECT_EQ(report.caption, QStringLiteral("QUILLMAR32"));
    EXPECT_EQ(report.flags, MB_OK | MB_ICONSTOP);
}

TEST(GeneralErrorReport, CatchesExceptionsFromTimersAndOfAnyType) {
    ScopedMessageRecorder boxes;
    QTimer::singleShot(0, [] { throw std::runtime_error("Erreur E/S 100"); });
    // A thrown int is not a std::exception; it is still reported, with some non-empty text.
    QTimer::singleShot(0, [] { throw 42; });
    bool later = false;
    // This timer runs after the two throwing ones; if it fires, the loop went on past both
    // reports.
    QTimer::singleShot(0, [&later] { later = true; });
    // Waiting runs the event loop long enough for the three zero-delay timers to fire.
    QTest::qWait(50);

    ASSERT_EQ(boxes->Records.size(), 2u);
    EXPECT_EQ(boxes->Records[0].text, QStringLiteral("Erreur E/S 100."));
    EXPECT_EQ(boxes->Records[1].call, Call::ShowException);
    EXPECT_FALSE(boxes->Records[1].text.isEmpty());
    EXPECT_TRUE(later);
}

TEST(Messages, MessageBoxAndStandardDialogGoThroughTheSeam) {
    ScopedMessageRecorder boxes;
    QtMessageDialogs dialogs;
    EXPECT_EQ(Application->MessageBox(QStringLiteral("Datas not existing for this values"),
                                      QStringLiteral("Sorry"), MB_OK + MB_ICONINFORMATION),
              IDOK);
    // A warning dialog is recorded as "Avertissement" with the exclamation icon; an error dialog
    // is recorded as "Erreur" with the stop icon.
    dialogs.MessageDlg("Arrow length not available", DialogKind::Warning, 0);
    // The chart core's texts are UTF-8, as its translated sentences are: an e with an acute accent.
    dialogs.MessageDlg("Donn\xC3\xA9"
                       "es",
                       DialogKind::Error, 0);

    const auto& records = boxes->Records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].call, Call::MessageBox);
    EXPECT_EQ(records[0].caption, QStringLiteral("Sorry"));
    EXPECT_EQ(records[0].flags, MB_ICONINFORMATION);
    EXPECT_EQ(records[1].call, Call::MessageDlg);
    EXPECT_EQ(records[1].caption, QStringLiteral("Avertissement"));
    EXPECT_EQ(records[1].flags, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(records[2].caption, QStringLiteral("Erreur"));
    EXPECT_EQ(records[2].flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(records[2].text, QString::fromUtf8("Donn\u00e9es"));
}

// Nested recorders restore in reverse order: the inner one puts the outer back, and the outer one
// puts the real sink back.
TEST(Messages, RecorderPutsThePreviousSinkBack) {
    MessageSink* real = &Messages();
    {
        ScopedMessageRecorder outer;
        {
            ScopedMessageRecorder inner;
            EXPECT_EQ(&Messages(), &*inner);
        }
        EXPECT_EQ(&Messages(), &*outer);
    }
    EXPECT_EQ(&Messages(), real);
}

// A box is wide enough for its whole caption in the title-bar font, beside the title bar's icon and
// three buttons, however short its text: the two "not found" boxes differ only in their captions.
TEST(Messages, EveryBoxIsWideEnoughForItsWholeCaption) {
    const std::pair<const char*, const char*> boxes[] = {
        {"File *.DA2 not found", "Please, reinstall Quillmar"},
        {"File *.DA3 not found", "Please, reinstall Quillmar"},
        {"QUILLMAR ver: 2.0 for Win95", "(c) the maker"},
        {"QUILLMAR32", "Erreur E/S 100 (QUILLMAR.DA3)."},
        {"Sorry", "Datas not existing for this values"},
        {"Avertissement", "Sorry, not available for 99 Lbs Weight Bow and 30'' Arrow Length"},
        {"Erreur", "File QUILLMAR.DA1 not Found!"},
    };
    // Stands in for the title-bar font: bold, at no less than 11 points.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(std::max(11.0, titleFont.pointSizeF()));
    const QFontMetrics title(titleFont);
    for (const auto& [caption, text] : boxes) {
        const auto box = MakeMessageBox(text, caption, QMessageBox::Critical);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        EXPECT_EQ(box->windowTitle(), caption);
        // Four line heights of the title font are left for the icon and the three title-bar
        // buttons.
        EXPECT_GE(box->width(), title.horizontalAdvance(caption) + 4 * title.height()) << caption;
        box->close();
    }
}

// A box shows its text as it is: an address or a service's reason that looks like markup stays text.
TEST(Messages, ABoxShowsMarkupAsPlainText) {
    // The text holds both escaped markup and raw tags; neither may be rendered.
    const QString text = QStringLiteral("&lt;img src=\"/dev/zero\"&gt; <b>not bold</b>");
    const auto box = MakeMessageBox(text, QStringLiteral("QUILLMAR32"), QMessageBox::Information);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    const QList<QLabel*> labels = box->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
        return label->text() == text && label->textFormat() == Qt::PlainText;
    }));
}

// CreateForm fills in the pointer it is given and runs FormCreate once. It leaves the form hidden
// and adds it at the end of Forms. The main form is the first form in Forms, which may be one
// created earlier in the run.
TEST(CreateForm, RunsFormCreateAndTheFirstFormBecomesTheMainForm) {
    CountedForm* form = nullptr;
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Created, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Application->Forms().back(), form);
    EXPECT_EQ(Application->MainForm(), Application->Forms().front());
}

// WindowFont must resolve to Liberation Sans at 11 pixels, and the Arial and Times New Roman
// families to Liberation Sans and Liberation Serif.
TEST(Fonts, OldFamiliesResolveToMetricCompatibleFonts) {
    EXPECT_EQ(QFontInfo(WindowFont()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(WindowFont()).pixelSize(), 11);
    EXPECT_EQ(QFontInfo(ToolkitFont(QStringLiteral("Arial"), -12, true)).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(ToolkitFont(QStringLiteral("Times New Roman"), 40)).family(),
              QStringLiteral("Liberation Serif"));
}

} // namespace
