#include "platform/messages.h"

#include "resources/pictures.h"

#include "platform/form.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <optional>
#include <utility>

namespace {

MessageSink* installed = nullptr;

QMessageBox::Icon IconOf(int flags) {
    switch (flags & 0xF0) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

// Each kind of box's icon: our own drawing, in place of the style's (one picture at 1x, which a screen
// at 200 % would show blown up), and the word a screen reader says for it.
struct IconKind {
    resources::Picture Picture;
    const char* Name;
};

std::optional<IconKind> KindOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return IconKind{resources::Picture::BoxInformation, "Information"};
    case QMessageBox::Warning:
        return IconKind{resources::Picture::BoxWarning, "Warning"};
    case QMessageBox::Critical:
        return IconKind{resources::Picture::BoxError, "Error"};
    case QMessageBox::Question:
        return IconKind{resources::Picture::BoxQuestion, "Question"};
    case QMessageBox::NoIcon:
        break;
    }
    return std::nullopt;
}

// The label that holds the box's icon; the box's other labels hold text.
QLabel* IconLabel(QMessageBox* box) {
    return box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
}

// A box that shows our icon of its kind, drawn for its screen's device pixel ratio: the 2x drawing at
// 200 %, a smooth scale of it at 125 to 175 %. Its kind stays what it is (icon()).
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // Shows the drawing for the box's ratio unless it is already shown.
    void ShowIcon() {
        const std::optional<IconKind> kind = KindOf(icon());
        const qreal ratio = devicePixelRatioF();
        QLabel* label = IconLabel(this);
        if (!kind || !label || ratio == shownRatio_)
            return;
        label->setPixmap(resources::LoadPixmap(kind->Picture, ratio));
        shownRatio_ = ratio;
    }

protected:
    // The style puts its own icon back when it changes; a move to a screen of another ratio needs
    // the drawing for that ratio.
    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange) {
            shownRatio_ = 0;
            ShowIcon();
        }
    }
    bool event(QEvent* event) override {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
            ShowIcon();
        // The focus shows on the box's buttons from the start, as on our windows.
        KeepFocusShown(this, event);
        return done;
    }

private:
    qreal shownRatio_ = 0;
};

bool AsksYesOrNo(int flags) {
    return (flags & 0x0F) == MB_YESNO;
}

// One OK, or Yes and No with No the default; modal to the whole program; the window active before is
// active again after.
int ShowBox(const QString& text, const QString& caption, QMessageBox::Icon icon, bool yesNo = false) {
    QPointer<QWidget> before = QApplication::activeWindow();
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(text, caption, icon, before);
    if (yesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::No);
    }
    const int answer = box->exec();
    if (before && before->isVisible())
        before->activateWindow();
    if (yesNo)
        return answer == QMessageBox::Yes ? IDYES : IDNO;
    return IDOK;
}

} // namespace

QFont TitleBarFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    if (font.pointSizeF() < 11)
        font.setPointSizeF(11);
    return font;
}

int TitleBarWidth(const QString& caption) {
    const QFontMetrics metrics(TitleBarFont());
    // The window icon and the minimise, maximise and close buttons, each about a line high and square,
    // and the frame's margins.
    const int buttons = 4 * (metrics.height() + 8) + 24;
    return metrics.horizontalAdvance(caption) + buttons;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption,
                                            QMessageBox::Icon icon, QWidget* parent) {
    auto box = std::make_unique<Box>(icon, caption, text, QMessageBox::Ok, parent);
    box->ShowIcon();
    // Texts come from the program, the charts, the print service and the help file's links: shown as
    // they are, never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    // A screen reader reads the caption and the text as the box opens: the text from its label (and as
    // the box's value), once; a description repeating it would be read a second time.
    box->setAccessibleName(caption);
    // The icon is read by what it tells.
    const std::optional<IconKind> kind = KindOf(icon);
    if (QLabel* picture = IconLabel(box.get()); picture && kind)
        picture->setAccessibleName(QString::fromLatin1(kind->Name));
    // A message box sizes itself to its text; a short text under a long caption would leave the window
    // manager to cut the caption ("File *....found"). A spacer across the box's grid keeps it wide
    // enough for the whole caption.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

MessageSink* ReplaceService(MessageSink* sink) {
    return std::exchange(installed, sink);
}

MessageSink& Messages() {
    static QtMessageSink real;
    return installed ? *installed : real;
}

QString MessageDlgCaption(TMsgDlgType kind) {
    return kind == TMsgDlgType::mtWarning ? QStringLiteral("Avertissement") : QStringLiteral("Erreur");
}

int QtMessageSink::MessageBox(const QString& text, const QString& caption, int flags) {
    return ShowBox(text, caption, IconOf(flags), AsksYesOrNo(flags));
}

int QtMessageSink::MessageDlg(const QString& text, TMsgDlgType kind, int /*helpContext*/) {
    ShowBox(text, MessageDlgCaption(kind),
            kind == TMsgDlgType::mtWarning ? QMessageBox::Warning : QMessageBox::Critical);
    return mrOk;
}

void QtMessageSink::ShowException(const QString& text, const QString& caption) {
    ShowBox(text, caption, QMessageBox::Critical);
}

int RecordingMessageSink::MessageBox(const QString& text, const QString& caption, int flags) {
    Records.push_back({Call::MessageBox, text, caption, flags, TMsgDlgType::mtError, 0});
    return AsksYesOrNo(flags) ? YesNoAnswer : IDOK;
}

int RecordingMessageSink::MessageDlg(const QString& text, TMsgDlgType kind, int helpContext) {
    const int icon = kind == TMsgDlgType::mtWarning ? MB_ICONEXCLAMATION : MB_ICONSTOP;
    Records.push_back({Call::MessageDlg, text, MessageDlgCaption(kind), MB_OK | icon, kind, helpContext});
    return mrOk;
}

void RecordingMessageSink::ShowException(const QString& text, const QString& caption) {
    Records.push_back({Call::ShowException, text, caption, MB_OK | MB_ICONSTOP, TMsgDlgType::mtError, 0});
}

void QtMessageDialogs::MessageDlg(const std::string& text, DialogKind kind, int helpContext) {
    // The chart core's texts are UTF-8, in the archer's language.
    Messages().MessageDlg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                          kind == DialogKind::Warning ? TMsgDlgType::mtWarning : TMsgDlgType::mtError,
                          helpContext);
}
