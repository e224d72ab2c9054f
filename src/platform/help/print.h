#pragma once
// Printing a topic: the part of the help text from its heading to the end of its section, as the
// screen shows it (its type, tables and pictures), laid out at the printer's resolution and width, on
// the application's printer as one job of as many pages as it takes.

class QTextDocument;

namespace help {

// Prints the text between start and end. A refusal drops the whole job and is raised again, for the
// application's error report; a job queued on a paused printer is told to the reader.
void PrintSection(QTextDocument& document, int start, int end);

} // namespace help
