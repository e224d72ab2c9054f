#include "platform/application.h"

#include "platform/fonts.h"
#include "resources/pictures.h"

#include <QAbstractButton>
#include <QIconEngine>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <exception>

TApplication* Application = nullptr;

namespace {

// A style icon made only when it is first drawn or measured.
class DeferredStyleIconEngine : public QIconEngine {
public:
    DeferredStyleIconEngine(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return style_.isNull(); }
    QIconEngine* clone() const override { return new DeferredStyleIconEngine(*this); }

private:
    const QIcon& Icon() {
        if (!made_ && style_) {
            icon_ = style_->standardIcon(which_);
            made_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool made_ = false;
};

// The desktop's style, but the icon of a menu bar's or toolbar's extension button (the "more" arrows,
// shown only when the items do not fit) is made when first drawn. A menu bar asks for it as it is
// made, and the style reads it from picture files whose format Qt learns by loading every image-format
// plugin it has (GIF, ICO, JPEG): the main window's menu bar alone would load them all at start-up.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStyleIconEngine(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    // The desktop entry's id (packaging/APP_ID.desktop): on Wayland it is every window's app id, by
    // which the desktop finds the program's name and icon.
    setDesktopFileName(QStringLiteral(QUILLMAR_APP_ID));
    // First, as the palette below is the style's with our changes.
    setStyle(new ProgramStyle);
    InstallFontSubstitutions();
    setFont(WindowFont());
    // Disabled captions in the system's grey text, which reads on the grey button face; the style's own
    // disabled grey is all but the face's colour, so a disabled group's question could not be read.
    QPalette colours = palette();
    const QColor grayText(0x80, 0x80, 0x80);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, grayText);
    setPalette(colours);
    // The program ends when the main form closes, not when the last window on screen goes: the help
    // viewer may be the only one left while the main form is hidden.
    setQuitOnLastWindowClosed(false);
    setWindowIcon(resources::LoadIcon(resources::Picture::Icon));
}

TApplication::~TApplication() {
    RealHelpViewer().Release();
    ReleaseForms();
    if (Application == this)
        Application = nullptr;
}

void TApplication::ReleaseForms() {
    std::vector<TForm*> forms;
    forms.swap(forms_);
    for (auto form = forms.rbegin(); form != forms.rend(); ++form)
        delete *form;
    TForm::SetMainForm(nullptr);
}

void TApplication::Register(TForm* form) {
    if (forms_.empty())
        TForm::SetMainForm(form);
    forms_.push_back(form);
    if (!windowIcon().isNull())
        form->setWindowIcon(windowIcon());
}

void TApplication::ShowMainForm() {
    if (TForm* main = MainForm())
        main->Show();
}

int TApplication::Run() {
    ShowMainForm();
    return exec();
}

int TApplication::MessageBox(const QString& text, const QString& caption, int flags) {
    return Messages().MessageBox(text, caption, flags);
}

bool TApplication::HelpCommand(int command, int data) {
    return Help().ShowHelp(HelpFile, command, data);
}

void TApplication::ShowException(const QString& errorText) {
    Messages().ShowException(errorText + QLatin1Char('.'), Title);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (swallowKey_ && key == swallowKey_) {
                // The accelerator already pressed its button.
                swallowKey_ = 0;
                return true;
            }
            if (key == Qt::Key_F1 && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier &&
                HandleF1(receiver))
                return true;
            break;
        }
        case QEvent::ShortcutOverride:
            if (HandleAccelerator(receiver, event))
                return true;
            break;
        default:
            break;
        }
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(tr("Unknown error"));
    }
    return false;
}

bool TApplication::HandleF1(QObject* receiver) {
    // Key events go to the focused control.
    QWidget* widget = qobject_cast<QWidget*>(receiver);
    for (; widget; widget = widget->parentWidget()) {
        if (const int context = HelpContextOf(widget)) {
            HelpContext(context);
            return true;
        }
        if (widget->isWindow())
            break;
    }
    return false;
}

namespace {

// The accelerator letter of a caption: the character after a single '&'.
QChar AcceleratorOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

} // namespace

// Alt+letter presses the first button in the window's tab order whose caption marks that letter, before
// the menu bar sees it, as the old toolkit did; Qt would otherwise call two equal letters ambiguous and
// press neither.
bool TApplication::HandleAccelerator(QObject* receiver, QEvent* event) {
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->modifiers() != Qt::AltModifier)
        return false;
    const QString text = QKeySequence(keyEvent->key()).toString();
    if (text.size() != 1 || !text[0].isLetterOrNumber())
        return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return false;
    // A held key presses its button once: the repeats are swallowed.
    if (keyEvent->isAutoRepeat()) {
        event->accept();
        swallowKey_ = keyEvent->key();
        return true;
    }
    QWidget* window = widget->window();
    const QChar letter = text[0].toUpper();
    // The focus chain runs in tab order through every focusable widget of the window.
    QWidget* start = window;
    QWidget* current = start;
    do {
        auto* button = qobject_cast<QAbstractButton*>(current);
        if (button && button->isVisible() && button->isEnabled() && button->window() == window &&
            AcceleratorOf(button->text()) == letter) {
            // The key press that follows is swallowed even when the click ends in an exception (a
            // print that fails): let through, a screen reader's bridge would send a copy of it back,
            // and the copy would press the button again.
            event->accept();
            swallowKey_ = keyEvent->key();
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
        current = current->nextInFocusChain();
    } while (current && current != start);
    return false;
}

int HelpContextOf(const QObject* object) {
    if (!object)
        return 0;
    const QVariant value = object->property("HelpContext");
    return value.isValid() ? value.toInt() : 0;
}

void SetHelpContext(QObject* object, int context) {
    object->setProperty("HelpContext", context);
}
