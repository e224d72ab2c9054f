#pragma once
// A top-level window that behaves as the windows of QUILLMAR's toolkit did: created once and hidden,
// shown and hidden again, closed through one close event that a control may hook.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// Shows a top-level window, restored first if it was minimised (maximised or not, as it was).
void ShowRestored(QWidget* window);

// The style shows the focus only once a key has moved it, and Qt forgets that when a window is shown;
// our windows always show it, as the old toolkit did, whether the mouse or a key put it there. A
// window calls this from its event handler, after the event is handled.
void KeepFocusShown(QWidget* window, const QEvent* event);

// The form's close event: sender and the close action, which the handler may change.
using TCloseEvent = std::function<void(QObject* sender, TCloseAction& action)>;

class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    // One handler, as the toolkit had it; a banner placed on the form saves it and puts its own in.
    TCloseEvent OnClose;

    // Visible (restored if minimised), in front and active; centred on the screen the first time it is
    // shown.
    void Show();
    void Hide();
    // Runs OnClose with caHide (caFree for the main form); then hides the form, or for the main
    // form ends the program. caNone keeps the form as it is.
    void Close();

    // The window sizes are given as outer sizes of a Win95 frame (4-pixel borders, 19-pixel caption)
    // or, for dialog frames, as client sizes; both end as a fixed client size here.
    static constexpr int FrameWidth = 8;
    static constexpr int FrameHeight = 27;
    void SetOuterSize(int width, int height) { SetClientSize(width - FrameWidth, height - FrameHeight); }
    void SetClientSize(int width, int height);

    // The form whose Close ends the program (the first one the application creates).
    static TForm* MainForm();
    static void SetMainForm(TForm* form);

    // A screen reader reads the controls line by line from the top; a control given here is read
    // right after another instead (a summary after what it sums up).
    void ReadAfter(QWidget* control, QWidget* anchor) { readingMoves_.emplace_back(control, anchor); }
    const std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>>& ReadingMoves() const {
        return readingMoves_;
    }

signals:
    // After Show has made the form visible.
    void Shown();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CentreOnScreen();
    bool centred_ = false;
    bool closing_ = false;
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> readingMoves_;
};
