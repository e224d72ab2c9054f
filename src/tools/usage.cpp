/*
 * Defines the chart tool's usage text, which tools/usage.h declares, as one constant string. The
 * text sets out the five commands, the three chart kinds with their record sizes, the CSV layout,
 * what build, dump and check look for, the choices lookup takes with their defaults and ranges,
 * and the exit statuses 0, 1 and 2. Nothing here enforces any of it: it is text only.
 */
#include "tools/usage.h"

// A raw string literal, so the quotes and backslashes inside need no escaping; the text begins
// with "Usage:" right after the opening delimiter and ends with the newline before the closing
// one. The continuation lines are indented seven spaces to sit under "Usage: ". The ranges are
// written out, not computed, so they must be kept in step with the checks by hand. The amo bounds
// follow from the easton ones: recurve drops 3 lb for each of the three heavier classes, so its
// bottom is 35 - 9 = 26, while its top, 94, comes from the lightest class, giving 26-94.
const char* const Usage = R"(Usage: quillmar-charts build [--strict] KIND in.csv out.DAx
       quillmar-charts dump KIND chart-file        (CSV to standard output)
       quillmar-charts check KIND chart-file
       quillmar-charts lookup wood|easton|amo [CHOICES] [--charts DIR]
       quillmar-charts --help | --version

KIND is wood (QUILLMAR.DA1, 20-byte records), easton (QUILLMAR.DA2, 174-byte
records) or amo (QUILLMAR.DA3, 14-byte records); it is always named, never
guessed from the file name.

CSV: UTF-8 text (a byte-order mark is skipped), a header line naming the
fields in record order
  wood    Key,Spine,Shaft
  easton  Key,Shaft1,Model1,Weight1,...,Shaft7,Model7,Weight7
  amo     Key,MinWeight
then one line per record in file order; RFC 4180 quoting where a field holds
a comma or a quote. Texts are stored as Latin-1 bytes; Key fits 5 characters,
the other fields 7 (wood Shaft 5); no field holds a NUL byte. A CSV that
breaks these rules is refused at its first fault, named by line and field.

build, dump and check read regular files only, of at most 64 MiB (a chart
holds a few hundred records); a directory, pipe, device or socket, or a
larger file, is refused unread.

build writes the chart byte for byte (length bytes, unused bytes zero, no
header). It warns, as check words it, of a repeated or empty key and of a
weight (easton Weight1-7 beside a shaft, amo MinWeight) that is not a whole
number of grains, and of a CSV with no records, and writes the chart all the
same; --strict, anywhere after build, makes these errors and writes nothing.
It refuses to write over its input (the same file under any name).
dump writes the canonical CSV, so dump gives back a canonical CSV exactly.
check reports a partial record, every length byte above its field's capacity,
repeated and empty keys, NUL bytes, weights that are not whole numbers, and
every key the calculators can form that the chart lacks. dump refuses a chart
with a partial record or a length byte above its capacity and names it;
neither command cuts such a length byte to make the chart readable.

lookup reads the charts as the program does and prints what its window
would show, through the program's own calculation. Each chart comes from the
current directory if it holds it, else from $XDG_DATA_HOME/quillmar (by
default ~/.local/share/quillmar), else from the shipped charts; with
--charts DIR, from DIR only.
Choices, each --NAME VALUE or --NAME=VALUE (defaults in []):
  wood    --bow-weight 40-99 [64]  --length 23-30 [28]
          --bow-type longbow|sight-window|recurve [recurve]
  easton  --bow-type recurve|round-wheel|soft-cam|hard-cam [recurve]
          --broadhead 65-85|90-110|115-135|140-160 [115-135]
          --bow-weight LB [64]  --length 23-33 [28]
          --fastflight yes|no [yes]  --release no|yes [no]
          --overdraw no|1|2|3|4|5 [no]  --short-bow no|yes [no]
  amo     --bow-type, --bow-weight and --length as for easton
Each choice is taken only within what its window offers: the easton bow
weight within the scroll bar's bounds for the bow type and broadhead class
(recurve 35-94 lb with 65-85 grains, 3 lb lower for each heavier class;
round wheel 50-112, soft cam 45-106, hard cam 40-100 alike); the amo bow
weight within what those bounds reach over every class (recurve 26-94, round
wheel 41-112, soft cam 36-106, hard cam 31-100). Anything else is refused
with the range allowed, exit 2.
With no record for the choices it prints the window's message and exits 1.

Exit status: 0 done, 1 bad input, a failed check, a refused build or no
record, 2 bad command line.
)";

