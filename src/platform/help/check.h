#pragma once
// What a help file must be before the viewer lets Qt's text engine near it. Anyone who can leave a file
// in the folder the program starts from chooses the help file, so its text is checked first: a file
// too large, nested too deeply or not HTML at all would freeze the program or take it down inside the
// text layout. The limits lie far above what the shipped help needs, and the worst file they let
// through opens in well under a second (bench/help_open measures it).

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace help {

// The largest help file, picture or style sheet the viewer reads: the shipped help is about 25 KB.
constexpr qint64 MaxFileBytes = 128 * 1024;
// The deepest nesting of elements (the shipped help needs 8) and of tables (it needs 1).
constexpr int MaxDepth = 40;
constexpr int MaxTableDepth = 4;
// The table cells of the whole file, each table counting as one more (the shipped help has 285): Qt
// lays a cell out in about a tenth of a millisecond.
constexpr int MaxTableCells = 1000;
// The columns of one table (the shipped help's widest has 7): Qt gives every cell of a row its narrowest
// and widest layout before it shares the width out, so a row of many narrow columns, each a tall stack
// of words, costs most; 999 cells in one row took about a second to lay out, 32 columns 0.4 s.
constexpr int MaxTableColumns = 32;
// The longest word, in bytes (the shipped help's is 40): Qt breaks a line inside a word in a time
// that grows with the square of the word.
constexpr qsizetype MaxWordBytes = 100;
// The largest length the text may give anything (a picture's width, a margin, a cell's padding, a table's
// width), in pixels: a 4K screen's width. Percentages go to 100 at most.
constexpr double MaxLength = 4096;
// The largest type, in points or pixels (the shipped help's largest is 16 points).
constexpr double MaxFontSize = 144;
// The largest picture, and all pictures of a help file together, in pixels once decoded (4 bytes each):
// a picture larger than a 2K screen, and four of them.
constexpr qint64 MaxPicturePixels = 2048 * 2048;
constexpr qint64 MaxPicturesPixels = 4 * MaxPicturePixels;

enum class Fault {
    None,
    Empty,
    TooLarge,
    NestedTooDeeply,
    TablesNestedTooDeeply,
    TooManyCells,
    TooManyColumns,
    WordTooLong,
    TooLargeLength,
    NotHelp
};

// What stops the text from being shown, if anything. Unclosed paragraphs, items and cells count as
// HTML closes them; any other unclosed element counts as open to the end.
Fault Check(const QByteArray& text);
// What stops a document Qt has read from being laid out, if anything: a table grid too large, a table
// with too many columns, or a length or a type size too large for a screen. Looks at what the reader made, before any layout.
Fault CheckDocument(const QTextDocument& document);
// The reason said on the viewer's refusal page: "it is empty", "it is too large", …
QString ReasonOf(Fault fault);

// A file read whole, or why not.
struct FileRead {
    enum class Outcome { Read, Missing, NotRegular, TooLarge, Unreadable };
    Outcome Result = Outcome::Missing;
    QByteArray Bytes;
    QString Error; // the system's word, when unreadable
};

// Reads a regular file of at most limit bytes. The file is opened without blocking, and only what
// open() found is read: a FIFO, a device or a folder by the name is refused, never waited on.
FileRead ReadRegularFile(const QString& path, qint64 limit = MaxFileBytes);

} // namespace help
