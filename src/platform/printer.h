#pragma once
// The application's printer: one object, created on first use, printing on the default printer of
// the print service (CUPS) at 300 dots per inch, so that fixed dot positions keep their meaning
// (300 dots = one inch). Refused operations raise EPrinter; nothing fails silently. A job the
// service took but will not print at once (its printer is paused) ends with a notice for the user.

#include "platform/seam.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QTextDocument;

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

// The page's drawing surface: a font and TextOut, and rich text, forwarded to the printer it belongs to.
class TCanvas {
public:
    explicit TCanvas(TPrinter& printer) : printer_(printer) {}
    TFont Font;
    // Writes text with its top-left corner at (x, y) in printer dots.
    void TextOut(int x, int y, const QString& text);
    // Draws the part `part` of a document laid out at the printer's resolution (the part in the
    // document's own dots) with the part's top-left corner at (x, y). The printer keeps the document
    // until the job is over.
    void Draw(int x, int y, std::shared_ptr<QTextDocument> document, const QRect& part);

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
    friend class TLoadingPrinter;
    virtual void DrawText(int x, int y, const QString& text, const TFont& font) = 0;
    virtual void DrawDocument(int x, int y, std::shared_ptr<QTextDocument> document, const QRect& part) = 0;

private:
    TCanvas canvas_;
};

// The application's real printer. It stands for the printer on Qt and CUPS (TQtPrinter), which lies in
// a library of its own (print/libquillmar-print.so beside the program in the build tree,
// lib/quillmar/print/libquillmar-print.so beside bin/ once installed), and loads that library with its
// first use, so a program that prints nothing never maps Qt's printing support, libcups and the
// network and security libraries these bring. Where the library cannot be loaded, every operation but
// Abort and Printing raises EPrinter saying so, and the next one tries again.
class TLoadingPrinter : public TPrinter {
public:
    // Looks for the library where DefaultPlaces says, or at `places`, in their order.
    TLoadingPrinter();
    explicit TLoadingPrinter(QStringList places);
    ~TLoadingPrinter() override;
    // print/libquillmar-print beside the program, then where an installed program keeps it, then on the
    // library search path (ModulePlaces).
    static QStringList DefaultPlaces();

    void BeginDoc() override { Loaded().BeginDoc(); }
    void NewPage() override { Loaded().NewPage(); }
    QString EndDoc() override { return Loaded().EndDoc(); }
    void Abort() override;
    int PageHeight() override { return Loaded().PageHeight(); }
    bool Printing() const override { return loaded_ && loaded_->Printing(); }

    // The printer the library made, loading the library first; raises EPrinter when it cannot be loaded.
    TPrinter& Loaded();

protected:
    void DrawText(int x, int y, const QString& text, const TFont& font) override;
    void DrawDocument(int x, int y, std::shared_ptr<QTextDocument> document, const QRect& part) override;

private:
    std::optional<QStringList> places_;
    std::unique_ptr<TPrinter> loaded_;
};

// Shows EndDoc's notice in an information box of the application's.
void ShowPrintNotice(const QString& notice);

// One job on Printer(): opened, written by `write`, ended. A refusal at any step drops the job (one
// refused because another is open is left to its owner) and is raised again, for the application's
// error report. Answers EndDoc's notice: empty, or what the reader must be told (a paused printer).
QString PrintJob(const std::function<void(TPrinter& printer)>& write);

// The application's printer: its loading printer, created on first use, unless another was installed.
TPrinter& Printer();
// Installs a printer (not owned) in place of the one in use (nullptr: the real one) and answers the
// one replaced.
TPrinter* ReplaceService(TPrinter* printer);
