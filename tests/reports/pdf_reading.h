#pragma once
// Reading back what a CUPS-PDF queue printed: where its PDFs land, waiting for one to be complete,
// and the words of a page with their places, from poppler's tools.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QThread>
#include <pwd.h>
#include <unistd.h>
#include <vector>

// CUPS-PDF writes into the PDF folder of the job's user, as the password file has it.
inline QString PdfFolder() {
    const passwd* user = getpwuid(getuid());
    return QString::fromLocal8Bit(user ? user->pw_dir : qgetenv("HOME").constData()) + "/PDF";
}

// A tool's standard output; empty when it fails or takes over 30 seconds.
inline QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QFileInfoList PdfsOf(const QString& docName) {
    return QDir(PdfFolder()).entryInfoList({docName + "-job_*.pdf"}, QDir::Files);
}

// The PDF that CUPS-PDF makes of a job of that document name, once it is complete; empty after
// thirty seconds.
inline QString WaitForPdf(const QString& docName) {
    qint64 lastSize = -1;
    for (int i = 0; i < 300; ++i) {
        const auto found = PdfsOf(docName);
        if (!found.isEmpty()) {
            // Complete once its size holds still and pdfinfo can read it.
            const qint64 size = found.front().size();
            if (size > 0 && size == lastSize &&
                RunTool("pdfinfo", {found.front().filePath()}).contains("Pages:"))
                return found.front().filePath();
            lastSize = size;
        }
        QThread::msleep(100);
    }
    return {};
}

// The PDFs are read back and thrown away, unless someone wants to look at them.
inline void RemovePdfs(const QString& docName) {
    if (qEnvironmentVariableIsEmpty("QUILLMAR_KEEP_PDF"))
        for (const auto& pdf : PdfsOf(docName))
            QFile::remove(pdf.filePath());
}

struct PdfWord {
    QString Text;
    double X, Y;
};

// The words of the PDF with their top-left corners in points, from pdftotext -bbox.
inline std::vector<PdfWord> PdfWords(const QString& pdf) {
    const QString html = RunTool("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

// The first word of that text, or null.
inline const PdfWord* FindWord(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& w : words)
        if (w.Text == text)
            return &w;
    return nullptr;
}
