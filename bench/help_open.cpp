// The help viewer on the worst help files its checks let through, beside the shipped help: the time from
// the request to the topic painted, with the file read, checked, laid out and its topics found; and a
// search of all topics on each. Every file lies at the limits of platform/help/check.h: as large as a
// help file may be, nested as deeply as it may be.
#include "platform/application.h"
#include "platform/help.h"
#include "platform/help/check.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <climits>
#include <functional>

namespace {

const QString HelpName = QStringLiteral("BENCH.HLP");

const QByteArray Head = "<html><body><h1><a name=\"contents\"></a>Contents</h1>";
const QByteArray Tail = "</body></html>";

// Repeats a piece after the head, at most count times, then paragraphs until the file is as large as
// it may be.
QByteArray Filled(const QByteArray& head, const std::function<QByteArray(int)>& piece, const QByteArray& tail,
                  int count = INT_MAX) {
    QByteArray html = head;
    for (int i = 0; i < count; ++i) {
        const QByteArray next = piece(i);
        if (html.size() + next.size() + tail.size() > help::MaxFileBytes)
            return html + tail;
        html += next;
    }
    html += tail;
    for (int i = 0;; ++i) {
        const QByteArray next = "<p>arrow shaft spine " + QByteArray::number(i) + "</p>";
        if (html.size() + next.size() + Tail.size() > help::MaxFileBytes)
            break;
        html += next;
    }
    return html + Tail;
}

QByteArray Nested(const QByteArray& open, const QByteArray& close, int depth, const QByteArray& inner) {
    return open.repeated(depth) + inner + close.repeated(depth);
}

QByteArray Shipped() {
    QFile file(QStringLiteral(QUILLMAR_HELP_SOURCE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files: the shipped help, and the worst of each kind at the limits.
QByteArray Crafted(int kind) {
    const QByteArray word(help::MaxWordBytes, 'x');
    switch (kind) {
    case 0:
        return Shipped();
    case 1: // paragraphs
        return Filled(
            Head, [](int) { return QByteArray(); }, {}, 0);
    case 2: // one paragraph of words as long as they may be
        return Filled(
            Head + "<p>", [&](int) { return word + ' '; }, "</p>");
    case 3: // tables nested as deeply as they may be, as many cells as there may be
        return Filled(
            Head,
            [](int) {
                return Nested("<table border=\"1\"><tr><td>", "</td></tr></table>", help::MaxTableDepth,
                              "spine");
            },
            {}, help::MaxTableCells / (2 * help::MaxTableDepth));
    case 4: // lists nested as deeply as elements may be (html and body are two), again and again
        return Filled(
            Head, [](int) { return Nested("<ul><li>", "</li></ul>", (help::MaxDepth - 2) / 2, "x"); }, {});
    case 5: // one table of as many cells as there may be
        return Filled(
            Head + "<table border=\"1\">",
            [](int i) {
                return "<tr><td>" + QByteArray::number(i) + "</td><td>a</td><td>b</td><td>c</td></tr>";
            },
            "</table>", (help::MaxTableCells - 1) / 4);
    case 6: // a topic for every line
        return Filled(Head, [](int i) { return "<h2>Topic " + QByteArray::number(i) + "</h2><p>arrow</p>"; },
                      {});
    case 7: // inline elements nested as deeply as they may be, again and again
        return Filled(Head, [](int) { return Nested("<b>", "</b>", help::MaxDepth - 2, " x "); }, {});
    case 8: // words as long as they may be, each in a cell of its own, in rows as wide as they may be
        return Filled(
            Head + "<table border=\"1\">",
            [&](int) { return "<tr>" + ("<td>" + word + "</td>").repeated(help::MaxTableColumns) + "</tr>"; },
            "</table>", (help::MaxTableCells - 1) / help::MaxTableColumns);
    case 9: // short words, as many as fit, in as many cells as there may be
        return Filled(
            Head + "<table border=\"1\">",
            [](int) {
                const QByteArray words = QByteArray("arrow ").repeated(help::MaxFileBytes / 6 / help::MaxTableCells);
                return "<tr>" + ("<td>" + words + "</td>").repeated(help::MaxTableColumns) + "</tr>";
            },
            "</table>", (help::MaxTableCells - 1) / help::MaxTableColumns);
    }
    return {};
}

const char* const Kinds[] = {
    "shipped",       "paragraphs",  "long_words",    "nested_tables",       "nested_lists",
    "one_big_table", "many_topics", "nested_inline", "long_words_in_cells", "words_in_cells"};

struct Folder {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    explicit Folder(const QByteArray& html) {
        QFile file(dir.filePath(HelpName));
        if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
            std::abort();
        file.close();
        QDir::setCurrent(dir.path());
    }
    ~Folder() { QDir::setCurrent(previous); }
};

// From the request to the topic painted, with a fresh viewer each time.
void OpenHelp(benchmark::State& state) {
    const QByteArray html = Crafted(static_cast<int>(state.range(0)));
    state.SetLabel(Kinds[state.range(0)]);
    if (help::Check(html) != help::Fault::None) {
        state.SkipWithError("the checks refuse this file");
        return;
    }
    Folder folder(html);
    HelpBrowser& viewer = RealHelpViewer();
    for (auto _ : state) {
        viewer.ShowHelp(HelpName, HELP_CONTENTS, 0);
        benchmark::DoNotOptimize(viewer.Browser()->viewport()->grab());
        state.PauseTiming();
        viewer.Release();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * html.size());
}

// Search all topics for a word in every topic, on the file already open.
void SearchAll(benchmark::State& state) {
    const QByteArray html = Crafted(static_cast<int>(state.range(0)));
    state.SetLabel(Kinds[state.range(0)]);
    Folder folder(html);
    HelpBrowser& viewer = RealHelpViewer();
    viewer.ShowHelp(HelpName, HELP_CONTENTS, 0);
    auto* text = viewer.Window()->findChild<QLineEdit*>(QStringLiteral("HelpFindText"));
    auto* searchAll = viewer.Window()->findChild<QAbstractButton*>(QStringLiteral("HelpSearchAll"));
    viewer.Window()->findChild<QAbstractButton*>(QStringLiteral("HelpFind"))->click();
    text->setText(QStringLiteral("arrow"));
    for (auto _ : state)
        searchAll->click();
    viewer.Release();
}

BENCHMARK(OpenHelp)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SearchAll)->Arg(0)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RealHelpViewer().Release();
    return 0;
}
