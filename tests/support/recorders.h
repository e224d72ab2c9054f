#pragma once
// What the tests put in place of the printer and the help viewer: a printer that keeps every operation
// and a viewer that keeps every request, each installed for one scope.

#include "platform/help.h"
#include "platform/printer.h"

#include <vector>

// A printer that prints nothing and keeps every operation, for tests. It can be told to refuse
// one operation, as a print service would, or to end its jobs with a notice, as a paused printer's.
class TRecordingPrinter : public TPrinter {
public:
    struct Text {
        int X, Y;
        QString Text;
        TFont Font;
        int Page; // of its job, from 1
    };
    enum class Refuse { Nothing, BeginDoc, TextOut, NewPage, EndDoc };

    int Height = 3424; // a 300-dpi A4 page
    Refuse RefuseAt = Refuse::Nothing;
    int RefuseAtText = 0; // with Refuse::TextOut: the index of the text that fails
    QString Refusal;      // the refusal's text; empty: a text naming the operation
    QString Notice;       // what EndDoc answers when it prints

    std::vector<Text> Texts;
    int Begun = 0, Ended = 0, Aborted = 0;
    int Pages = 0; // pages begun, over all jobs: one for each BeginDoc and each NewPage

    void BeginDoc() override;
    void NewPage() override;
    QString EndDoc() override;
    void Abort() override;
    int PageHeight() override { return Height; }
    bool Printing() const override { return open_; }

protected:
    void DrawText(int x, int y, const QString& text, const TFont& font) override;

private:
    bool open_ = false;
    int page_ = 0; // the open job's page in hand
};

// A recording printer in place of the real one for one scope: `printer->Texts`.
using ScopedRecordingPrinter = ScopedOverride<TRecordingPrinter>;

// Keeps every request and takes it.
class RecordingHelpViewer : public HelpViewer {
public:
    struct Request {
        QString file;
        int command = 0;
        int data = 0;
    };
    std::vector<Request> Requests;
    bool ShowHelp(const QString& helpFile, int command, int data) override;
};

// A recorder in place of the viewer for one scope: `help->Requests`.
using ScopedHelpRecorder = ScopedOverride<RecordingHelpViewer>;
