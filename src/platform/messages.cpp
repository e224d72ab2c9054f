#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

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
    case 0x20:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

// One OK; modal to the whole program; the window active before is active again after.
int ShowBox(const QString& text, const QString& caption, QMessageBox::Icon icon) {
    QPointer<QWidget> before = QApplication::activeWindow();
    QMessageBox box(icon, caption, text, QMessageBox::Ok, before);
    box.setWindowModality(Qt::ApplicationModal);
    // A screen reader reads the caption and the text as the box opens.
    box.setAccessibleName(caption);
    box.setAccessibleDescription(text);
    box.exec();
    if (before && before->isVisible())
        before->activateWindow();
    return IDOK;
}

} // namespace

void SetMessageSink(MessageSink* sink) {
    installed = sink;
}

MessageSink& Messages() {
    static QtMessageSink real;
    return installed ? *installed : real;
}

QString MessageDlgCaption(TMsgDlgType kind) {
    return kind == TMsgDlgType::mtWarning ? QStringLiteral("Avertissement") : QStringLiteral("Erreur");
}

int QtMessageSink::MessageBox(const QString& text, const QString& caption, int flags) {
    return ShowBox(text, caption, IconOf(flags));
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
    return IDOK;
}

int RecordingMessageSink::MessageDlg(const QString& text, TMsgDlgType kind, int helpContext) {
    const int icon = kind == TMsgDlgType::mtWarning ? MB_ICONEXCLAMATION : MB_ICONSTOP;
    Records.push_back({Call::MessageDlg, text, MessageDlgCaption(kind), MB_OK | icon, kind, helpContext});
    return mrOk;
}

void RecordingMessageSink::ShowException(const QString& text, const QString& caption) {
    Records.push_back({Call::ShowException, text, caption, MB_OK | MB_ICONSTOP, TMsgDlgType::mtError, 0});
}

ScopedMessageRecorder::ScopedMessageRecorder() : previous_(installed) {
    SetMessageSink(&Recorder);
}

ScopedMessageRecorder::~ScopedMessageRecorder() {
    SetMessageSink(previous_);
}

void QtMessageDialogs::MessageDlg(const std::string& text, DialogKind kind, int helpContext) {
    Messages().MessageDlg(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                          kind == DialogKind::Warning ? TMsgDlgType::mtWarning : TMsgDlgType::mtError,
                          helpContext);
}
