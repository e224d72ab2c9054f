#pragma once
// What a screen reader meets in the help viewer. The window is a frame named by its caption. The help
// text is a document: its text is the help text a character a position (paragraph, line and cell breaks
// read as line breaks), its caret and selection are the text cursor's, and its links and tables are
// objects inside it in the text's order. A link is named by its text and jumps as a click does; a
// table has its cells row by row, each named by its text, with the links it holds inside it. Tab onto a
// link gives that link the focus.
//
// Qt's own interface for a text browser reads it as one label, and its bridge to AT-SPI offers no
// hypertext: the links are objects of their own so that a reader meets them as links.

namespace help {

class HelpText;

// Installs the viewer's interfaces; safe to call more than once. Consulted before Qt's own and the
// program's other interfaces, it answers only for the viewer's window and its help text.
void InstallHelpAccessibility();

// Tells a screen reader that the link the help text's cursor selects has the focus.
void LinkFocused(HelpText* text);
// Tells a screen reader that the cursor has moved off the link that had the focus: the text has it again,
// so that the reader reads what the caret moves over.
void LinkLeft(HelpText* text);
// Tells a screen reader that the help text, when it has the focus, now reads from another place (a
// link followed, Back, Forward, Contents): the text takes the focus again, so that the reader reads on
// from there, and a reader already on the text is told the line reached. Ahead: told as a link is
// followed, before the text goes anywhere; the focus event alone is sent.
void PlaceReached(HelpText* text, bool ahead = false);


} // namespace help
