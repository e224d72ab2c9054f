#pragma once
// The application's printer: one object, created on first use, printing on the default printer of
// the print service (CUPS) at 300 dots per inch, so that fixed dot positions keep their meaning
// (300 dots = one inch). Refused operations raise EPrinter; nothing fails silently.

#include "platform/seam.h"

#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

class QPrinter;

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
    // Ends the page and the job.
    virtual void EndDoc() = 0;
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

// The real printer, on Qt's QPrinter and the CUPS default queue. The page is kept until EndDoc and
// only then drawn and handed to the print service: Qt's CUPS printing cannot drop a job it has
// begun (ending it prints it), and a job given up half-way must not come out of the printer.
class TQtPrinter : public TPrinter {
public:
    static constexpr int Resolution = 300;

    TQtPrinter();
    ~TQtPrinter() override;

    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    int PageHeight() override;
    bool Printing() const override { return printer_ != nullptr; }

    // The job carries no title; the document name only names the spooled file (a CUPS-PDF queue
    // names its PDF after it), so it names the program.
    QString DocName = QStringLiteral("QUILLMAR");

protected:
    void DrawText(int x, int y, const QString& text, const TFont& font) override;

private:
    // A QPrinter on the current default queue, at our resolution; raises when there is none.
    std::unique_ptr<QPrinter> DefaultPrinter() const;

    struct PageText {
        int X, Y;
        QString Text;
        TFont Font;
    };

    std::unique_ptr<QPrinter> printer_; // the open job's printer; null when no job is open
    std::vector<PageText> page_;
};

// A printer that prints nothing and keeps every operation, for tests. It can be told to refuse
// one operation, as a print service would.
class TRecordingPrinter : public TPrinter {
public:
    struct Text {
        int X, Y;
        QString Text;
        TFont Font;
    };
    enum class Refuse { Nothing, BeginDoc, TextOut, EndDoc };

    int Height = 3424; // a 300-dpi A4 page
    Refuse RefuseAt = Refuse::Nothing;
    int RefuseAtText = 0; // with Refuse::TextOut: the index of the text that fails

    std::vector<Text> Texts;
    int Begun = 0, Ended = 0, Aborted = 0;

    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    int PageHeight() override { return Height; }
    bool Printing() const override { return open_; }

protected:
    void DrawText(int x, int y, const QString& text, const TFont& font) override;

private:
    bool open_ = false;
};

// The application's printer: the real one, created on first use, unless another was installed.
TPrinter& Printer();
// Installs a printer (not owned) in place of the one in use (nullptr: the real one) and answers the
// one replaced.
TPrinter* ReplaceService(TPrinter* printer);
// A recording printer in place of the real one for one scope: `printer->Texts`.
using ScopedRecordingPrinter = ScopedOverride<TRecordingPrinter>;
