#pragma once
// The application's printer: one object, created on first use, printing on the default printer of
// the print service (CUPS) at 300 dots per inch, so that fixed dot positions keep their meaning
// (300 dots = one inch). Refused operations raise EPrinter; nothing fails silently. A job the
// service took but will not print at once (its printer is paused) ends with a notice for the user.

#include "platform/seam.h"

#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// A printing operation that the printer or the print service refused. The text is for the user.
class EPrinter : public std::runtime_error {
public:
    explicit EPrinter(const QString& text) : std::runtime_error(text.toStdString()) {}
};

struct TFont {
    QString Name;
    int Size = 10; // in points of the printer: converted with its own vertical resolution
};

class TPrinter;

// The page's drawing surface: a font and TextOut, forwarded to the printer it belongs to.
class TCanvas {
public:
    explicit TCanvas(TPrinter& printer) : printer_(printer) {}
    TFont Font;
    // Writes text with its top-left corner at (x, y) in printer dots.
    void TextOut(int x, int y, const QString& text);

private:
    TPrinter& printer_;
};

class TPrinter {
public:
    TPrinter() : canvas_(*this) {}
    virtual ~TPrinter() = default;
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Opens a job and its first page; refused while a job is open.
    virtual void BeginDoc() = 0;
    // Ends the page in hand and starts the next one of the same job; refused when no job is open.
    virtual void NewPage() = 0;
    // Ends the page and the job. Answers a notice for the user when the print service took the job
    // but will not print it yet (the printer is paused); empty when the job simply prints.
    virtual QString EndDoc() = 0;
    // Drops the open job, if any, without printing it; never raises.
    virtual void Abort() = 0;
    // Height of the printable area in dots.
    virtual int PageHeight() = 0;
    virtual bool Printing() const = 0;

    TCanvas& Canvas() { return canvas_; }

protected:
    friend class TCanvas;
    virtual void DrawText(int x, int y, const QString& text, const TFont& font) = 0;

private:
    TCanvas canvas_;
};

// The real printer: the pages are drawn with Qt into a PDF at the page layout of the default queue,
// then handed to the print service (libcups), which answers with a job or its reason for refusing.
// The pages are kept until EndDoc, so a job given up half-way never reaches the print service.
class TQtPrinter : public TPrinter {
public:
    static constexpr int Resolution = 300;

    TQtPrinter();
    ~TQtPrinter() override;

    // Raises at once when there is no print service, no printer or no default printer.
    void BeginDoc() override;
    void NewPage() override;
    QString EndDoc() override;
    void Abort() override;
    int PageHeight() override;
    bool Printing() const override { return queue_.has_value(); }

    // The job's title (a CUPS-PDF queue with TitlePref names its PDF after it), and the PDF's.
    QString DocName = QStringLiteral("QUILLMAR");

protected:
    void DrawText(int x, int y, const QString& text, const TFont& font) override;

private:
    struct Queue {
        QString Name;
        QPageLayout Layout;
    };
    // The current default queue of the print service and its page layout; raises when there is none.
    static Queue DefaultQueue();

    struct PageText {
        int X, Y;
        QString Text;
        TFont Font;
    };

    std::optional<Queue> queue_;               // the open job's queue; empty when no job is open
    std::vector<std::vector<PageText>> pages_; // the open job's pages, the last one in hand
};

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

// Shows EndDoc's notice in an information box of the application's.
void ShowPrintNotice(const QString& notice);

// One job on Printer(): opened, written by `write`, ended. A refusal at any step drops the job (one
// refused because another is open is left to its owner) and is raised again, for the application's
// error report. Answers EndDoc's notice: empty, or what the reader must be told (a paused printer).
QString PrintJob(const std::function<void(TPrinter& printer)>& write);

// The application's printer: the real one, created on first use, unless another was installed.
TPrinter& Printer();
// Installs a printer (not owned) in place of the one in use (nullptr: the real one) and answers the
// one replaced.
TPrinter* ReplaceService(TPrinter* printer);
// A recording printer in place of the real one for one scope: `printer->Texts`.
using ScopedRecordingPrinter = ScopedOverride<TRecordingPrinter>;
