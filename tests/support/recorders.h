#pragma once
// What the tests put in place of the printer and the help viewer: a printer that keeps every operation
// and a viewer that keeps every request, each installed for one scope.

#include "platform/help.h"
#include "platform/printer.h"

#include <QTextDocument>
#include <memory>
#include <vector>

// A printer that prints nothing and keeps every operation, for tests. It can be told to refuse
// one operation, as a print service would, or to end its jobs with a notice, as a paused printer's.
// The documents drawn are kept too, and read back as the lines each page shows.
class TRecordingPrinter : public TPrinter {
public:
    struct Text {
        int X, Y;
        QString Text;
        TFont Font;
        int Page; // of its job, from 1
    };
    struct Document {
        int X, Y;
        std::shared_ptr<QTextDocument> Document;
        QRect Part;
        int Page;
    };
    enum class Refuse { Nothing, BeginDoc, TextOut, Draw, NewPage, EndDoc };

    int Height = 3424; // a 300-dpi A4 page
    Refuse RefuseAt = Refuse::Nothing;
    int RefuseAtText = 0; // with Refuse::TextOut: the index of the text that fails
    int RefuseAtDocument = 0; // with Refuse::Draw: the index of the document part that fails
    QString Refusal;      // the refusal's text; empty: a text naming the operation
    QString Notice;       // what EndDoc answers when it prints

    std::vector<Text> Texts;
    std::vector<Document> Documents;
    int Begun = 0, Ended = 0, Aborted = 0;
    int Pages = 0; // pages begun, over all jobs: one for each BeginDoc and each NewPage

    void BeginDoc() override;
    void NewPage() override;
    QString EndDoc() override;
    void Abort() override;
    int PageHeight() override { return Height; }
    bool Printing() const override { return open_; }

    // A line of the documents drawn, where it came out: its page, its place on the page in dots, and
    // the type most of it is set in.
    struct Line {
        QString Text;
        int X, Y, Height;
        int Page;
        QString Family;
        int Size; // in points
        bool Bold, Italic;
        bool Whole;   // all of it inside the part drawn, not cut at the part's edge
        bool InTable; // in a table's cell
    };
    // The lines of every document part drawn, part by part, each top to bottom and left to right
    // (a table's cells row by row); lines outside the parts are not there.
    std::vector<Line> DocumentLines() const;

protected:
    void DrawText(int x, int y, const QString& text, const TFont& font) override;
    void DrawDocument(int x, int y, std::shared_ptr<QTextDocument> document, const QRect& part) override;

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
