#pragma once
// The real printer on Qt and CUPS, built as the library libquillmar-print that the application's
// printer loads with its first use.

#include "platform/printer.h"

#include <QPageLayout>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The pages are drawn with Qt into a PDF at the page layout of the default queue, then handed to the
// print service (libcups), which answers with a job or its reason for refusing. The pages are kept
// until EndDoc, so a job given up half-way never reaches the print service.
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
    void DrawDocument(int x, int y, std::shared_ptr<QTextDocument> document, const QRect& part) override;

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
    struct PageDocument {
        int X, Y;
        std::shared_ptr<QTextDocument> Document;
        QRect Part;
    };
    struct Page {
        std::vector<PageText> Texts;
        std::vector<PageDocument> Documents;
    };

    std::optional<Queue> queue_; // the open job's queue; empty when no job is open
    std::vector<Page> pages_;    // the open job's pages, the last one in hand
};

// What the loader looks up: a new real printer, owned by the caller.
extern "C" TPrinter* QuillmarNewPrinter();
