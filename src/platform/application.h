#pragma once
// The application object: title, help file, the window registry created in order, the message loop,
// the boxes and help requests every window asks for, and the general error report.

#include "platform/form.h"
#include "platform/help.h"
#include "platform/messages.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <concepts>
#include <vector>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    QString Title;    // the task-bar text and the caption of the general error report
    QString HelpFile; // the file every help request opens

    // Creates a T into reference (its constructor builds its controls), registers it, then runs its
    // FormCreate, with reference already set. The first form created becomes the main form.
    template <class T> void CreateForm(T*& reference) { MakeForm<T>(reference); }
    template <class T> void CreateForm(QPointer<T>& reference) { MakeForm<T>(reference); }

    TForm* MainForm() const { return TForm::MainForm(); }
    // The forms in the order they were created; the application owns and destroys them.
    const std::vector<TForm*>& Forms() const { return forms_; }
    // Destroys every form, the last created first, and empties the registry.
    void ReleaseForms();

    // Shows the main form, centred and in front.
    void ShowMainForm();
    // Shows the main form and handles events until the main form is closed.
    int Run();

    int MessageBox(const QString& text, const QString& caption, int flags);
    bool HelpCommand(int command, int data);
    bool HelpContext(int context) { return HelpCommand(HELP_CONTEXT, context); }

    // The general error report: the error's text and ".", caption Title, stop icon, one OK.
    void ShowException(const QString& errorText);

    // Every event passes here: an exception leaving a handler ends in the general error report and
    // the program goes on; F1 asks for the help context of the focused control or its nearest
    // ancestor with one; Alt+letter presses the first button of the window with that accelerator.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    template <class T, class Reference> void MakeForm(Reference& reference);
    void Register(TForm* form);
    bool HandleF1(QObject* receiver);
    bool HandleAccelerator(QObject* receiver, QEvent* event);

    std::vector<TForm*> forms_;
    int swallowKey_ = 0;
};

extern TApplication* Application;

// The help context of a control: its HelpContext property (declared by TBitBtn, or set as a dynamic
// property on any widget); 0 when it has none.
int HelpContextOf(const QObject* object);
void SetHelpContext(QObject* object, int context);

template <class T, class Reference> void TApplication::MakeForm(Reference& reference) {
    static_assert(std::derived_from<T, TForm>, "CreateForm makes forms");
    T* form = new T();
    reference = form;
    Register(form);
    if constexpr (requires { form->FormCreate(); })
        form->FormCreate();
    else if constexpr (requires { form->FormCreate(static_cast<QObject*>(form)); })
        form->FormCreate(form);
}

// A window made the first time it is used and kept from then on, as a pointer to it: every use (->,
// *, or the pointer it converts to) makes it through the application's CreateForm when it is not there
// yet, so no caller ever reaches a window that does not exist. Once the application has released its
// forms, the next use makes a new one.
template <class T> class TFormOnFirstUse {
public:
    T* Get() {
        if (!form_)
            Application->CreateForm(form_);
        return form_.data();
    }
    T* operator->() { return Get(); }
    T& operator*() { return *Get(); }
    operator T*() { return Get(); }
    // The window if it has been made, without making it.
    T* IfMade() const { return form_.data(); }

private:
    QPointer<T> form_;
};
