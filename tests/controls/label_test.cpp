// The raised label: its setter rules, its three texts and its button behaviour; and the text
// drawing it stands on.
#include "controls/Label3d.h"
#include "platform/drawtext.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Pins the values a freshly built label starts with; the tests below build on the offset of 1, the
// raised style, transparency and blue text.
TEST(Label3D, StartsRaisedTransparentInBoldBlueArial) {
    TLabel3D label;
    EXPECT_EQ(label.Offset(), 1);
    EXPECT_EQ(label.LabelStyle(), lsRaised);
    EXPECT_FALSE(label.AsButton());
    EXPECT_TRUE(label.Transparent());
    EXPECT_EQ(label.font().family(), "Arial");
    EXPECT_EQ(label.font().pointSize(), 8);
    EXPECT_TRUE(label.font().bold());
    EXPECT_FALSE(label.font().italic());
    EXPECT_EQ(label.FontColor(), QColor(Qt::blue));
}

// One step of a setter sequence and what the label holds after it.
struct Step {
    // Each unset optional skips its setter. The set ones are applied in the fixed order offset,
    // style, button, and the three wanted values are checked after every step.
    std::optional<int> offset;
    std::optional<TLabelStyle> style;
    std::optional<bool> asButton;
    int wantOffset;
    TLabelStyle wantStyle;
    bool wantAsButton;
};

// Each style change negates the offset: 0 stays 0, and INT_MIN stays INT_MIN because it has no
// positive opposite. Turning the button on raises a lowered label back to offset 1. In design
// mode, a style change also turns the button off.
TEST(Label3D, EveryStyleChangeNegatesTheOffset) {
    struct Case {
        const char* name;
        bool designing;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {.name = "same style changes nothing",
         .designing = false,
         .steps = {{.offset = {},
                    .style = lsRaised,
                    .asButton = {},
                    .wantOffset = 1,
                    .wantStyle = lsRaised,
                    .wantAsButton = false}}},
        {.name = "lowered and back",
         .designing = false,
         .steps = {{.offset = {},
                    .style = lsLowered,
                    .asButton = {},
                    .wantOffset = -1,
                    .wantStyle = lsLowered,
                    .wantAsButton = false},
                   {.offset = {},
                    .style = lsRaised,
                    .asButton = {},
                    .wantOffset = 1,
                    .wantStyle = lsRaised,
                    .wantAsButton = false}}},
        {.name = "flat stays flat",
         .designing = false,
         .steps = {{.offset = 0,
                    .style = {},
                    .asButton = {},
                    .wantOffset = 0,
                    .wantStyle = lsRaised,
                    .wantAsButton = false},
                   {.offset = {},
                    .style = lsLowered,
                    .asButton = {},
                    .wantOffset = 0,
                    .wantStyle = lsLowered,
                    .wantAsButton = false}}},
        {.name = "stored -1 then lowered comes back as 1",
         .designing = false,
         .steps = {{.offset = -1,
                    .style = {},
                    .asButton = {},
                    .wantOffset = -1,
                    .wantStyle = lsRaised,
                    .wantAsButton = false},
                   {.offset = {},
                    .style = lsLowered,
                    .asButton = {},
                    .wantOffset = 1,
                    .wantStyle = lsLowered,
                    .wantAsButton = false}}},
        {.name = "button on a lowered label raises it first",
         .designing = false,
         .steps = {{.offset = {},
                    .style = lsLowered,
                    .asButton = {},
                    .wantOffset = -1,
                    .wantStyle = lsLowered,
                    .wantAsButton = false},
                   {.offset = {},
                    .style = {},
                    .asButton = true,
                    .wantOffset = 1,
                    .wantStyle = lsRaised,
                    .wantAsButton = true}}},
        {.name = "button off leaves the look",
         .designing = false,
         .steps = {{.offset = {},
                    .style = {},
                    .asButton = true,
                    .wantOffset = 1,
                    .wantStyle = lsRaised,
                    .wantAsButton = true},
                   {.offset = {},
                    .style = lsLowered,
                    .asButton = {},
                    .wantOffset = -1,
                    .wantStyle = lsLowered,
                    .wantAsButton = true},
                   {.offset = {},
                    .style = {},
                    .asButton = false,
                    .wantOffset = -1,
                    .wantStyle = lsLowered,
                    .wantAsButton = false}}},
        {.name = "design mode style change drops the button",
         .designing = true,
         .steps = {{.offset = {},
                    .style = {},
                    .asButton = true,
                    .wantOffset = 1,
                    .wantStyle = lsRaised,
                    .wantAsButton = true},
                   {.offset = {},
                    .style = lsLowered,
                    .asButton = {},
                    .wantOffset = -1,
                    .wantStyle = lsLowered,
                    .wantAsButton = false}}},
        {.name = "offset alone leaves the style",
         .designing = false,
         .steps = {{.offset = 5,
                    .style = {},
                    .asButton = {},
                    .wantOffset = 5,
                    .wantStyle = lsRaised,
                    .wantAsButton = false},
                   {.offset = {},
                    .style = lsLowered,
                    .asButton = {},
                    .wantOffset = -5,
                    .wantStyle = lsLowered,
                    .wantAsButton = false}}},
        {.name = "the most negative offset has no opposite",
         .designing = false,
         .steps = {{.offset = std::numeric_limits<int>::min(),
                    .style = {},
                    .asButton = {},
                    .wantOffset = std::numeric_limits<int>::min(),
                    .wantStyle = lsRaised,
                    .wantAsButton = false},
                   {.offset = {},
                    .style = lsLowered,
                    .asButton = {},
                    .wantOffset = std::numeric_limits<int>::min(),
                    .wantStyle = lsLowered,
                    .wantAsButton = false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLabel3D label;
        // csDesigning is set before the first step, so every setter in the case sees design mode.
        if (c.designing)
            label.ComponentState.Include(csDesigning);
        for (const Step& s : c.steps) {
            if (s.offset)
                label.SetOffset(*s.offset);
            if (s.style)
                label.SetLabelStyle(*s.style);
            if (s.asButton)
                label.SetAsButton(*s.asButton);
            EXPECT_EQ(label.Offset(), s.wantOffset);
            EXPECT_EQ(label.LabelStyle(), s.wantStyle);
            EXPECT_EQ(label.AsButton(), s.wantAsButton);
        }
    }
}

// Exact colours: no antialiasing in the label's text.
void Crisp(TLabel3D& label) {
    // With antialiasing off, each text pixel has exactly the colour it was drawn in, so the InkOf
    // counts below are exact.
    QFont font = label.font();
    font.setStyleStrategy(QFont::NoAntialias);
    label.setFont(font);
}

// Holds how many pixels have one colour and, once InkOf has divided the sums, their mean position.
struct Ink {
    int count = 0;
    double x = 0, y = 0;
};

// Sums the coordinates of every pixel equal to the colour, then divides by the count. Pixels at
// (2,3) and (4,5) give a count of 2 and a centre of (3,4). With no match, the centre stays (0,0).
Ink InkOf(const QImage& image, QRgb colour) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) {
                ++ink.count;
                ink.x += x;
                ink.y += y;
            }
    if (ink.count) {
        ink.x /= ink.count;
        ink.y /= ink.count;
    }
    return ink;
}

// The background colour differs from the blue caption and the white and black copies, so none of
// their counts can include it.
const QRgb Grey = qRgb(128, 128, 128);

// The label painted on a grey parent, read back from the parent.
QImage Painted(TLabel3D& label) {
    // The parent is grabbed rather than the label, so the grey shows through where the transparent
    // label draws nothing. Converting to RGB32 makes pixel() comparable with qRgb values, and the
    // geometry crop works because it is in the parent's coordinates. The label must have a parent.
    QWidget* parent = label.parentWidget();
    return parent->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(label.geometry());
}

class Label3DPaint : public testing::Test {
protected:
    void SetUp() override {
        parent.resize(400, 60);
        parent.setAutoFillBackground(true);
        QPalette colours = parent.palette();
        colours.setColor(QPalette::Window, QColor(Grey));
        parent.setPalette(colours);
        // The parent owns the label and deletes it when the fixture is destroyed.
        label = new TLabel3D(&parent);
        Crisp(*label);
        label->SetCaption("HHHH");
        // Centred in room to spare, so neither copy is clipped.
        label->SetAutoSize(false);
        label->SetAlignment(taCenter);
        label->setGeometry(20, 10, 120, 40);
    }
    QWidget parent;
    TLabel3D* label = nullptr;
};

// A positive offset puts the white copy up-left of the caption and the black copy down-right. A
// negative offset swaps them, and zero shows neither.
TEST_F(Label3DPaint, CopiesLieOnOppositeSidesOfTheCaption) {
    struct Case {
        int offset;
        int whiteSide; // -1 up-left of the caption, +1 down-right, 0 none shown
    };
    // Copies moved beyond the label show nowhere.
    constexpr int most = std::numeric_limits<int>::max();
    for (const Case& c :
         {Case{1, -1}, Case{-1, 1}, Case{2, -1}, Case{0, 0}, Case{most, 0}, Case{-most - 1, 0}}) {
        SCOPED_TRACE(c.offset);
        label->SetOffset(c.offset);
        const QImage image = Painted(*label);
        const Ink blue = InkOf(image, qRgb(0, 0, 255));
        const Ink white = InkOf(image, qRgb(255, 255, 255));
        const Ink black = InkOf(image, qRgb(0, 0, 0));
        // The blue caption must be present for the centre comparisons below to mean anything.
        ASSERT_GT(blue.count, 20);
        // Nothing behind the text was filled.
        EXPECT_EQ(image.pixel(image.width() - 1, 0), Grey);
        if (c.whiteSide == 0) {
            EXPECT_EQ(white.count, 0);
            EXPECT_EQ(black.count, 0);
            continue;
        }
        ASSERT_GT(white.count, 0);
        ASSERT_GT(black.count, 0);
        // Each copy's centre is compared with the caption's centre on both axes, so a copy offset
        // along only one axis would fail.
        EXPECT_EQ(white.x < blue.x, c.whiteSide < 0);
        EXPECT_EQ(white.y < blue.y, c.whiteSide < 0);
        EXPECT_EQ(black.x > blue.x, c.whiteSide < 0);
        EXPECT_EQ(black.y > blue.y, c.whiteSide < 0);
    }
}

// Lowering turns the default offset from 1 to -1, so white moves to the right of the caption and
// black to its left.
TEST_F(Label3DPaint, LoweringSwapsTheCopies) {
    label->SetLabelStyle(lsLowered);
    const QImage image = Painted(*label);
    const Ink blue = InkOf(image, qRgb(0, 0, 255));
    // Only x is compared; the y checks are covered by the offset test above.
    EXPECT_GT(InkOf(image, qRgb(255, 255, 255)).x, blue.x);
    EXPECT_LT(InkOf(image, qRgb(0, 0, 0)).x, blue.x);
}

// A disabled label draws no blue, and ink appears in the palette's disabled WindowText colour
// instead.
TEST_F(Label3DPaint, DisabledCaptionIsGrey) {
    label->setEnabled(false);
    const QImage image = Painted(*label);
    EXPECT_EQ(InkOf(image, qRgb(0, 0, 255)).count, 0);
    EXPECT_GT(InkOf(image, label->palette().color(QPalette::Disabled, QPalette::WindowText).rgb()).count, 0);
}

TEST_F(Label3DPaint, CopiesShowAtMost255Characters) {
    // Blanks then "HH": the copies show the letters only while they fall within the first 255.
    for (const auto& [blanks, copiesShown] : {std::pair{253, true}, std::pair{255, false}}) {
        SCOPED_TRACE(blanks);
        // The parent is widened to 1400 so the auto-sized caption of up to 257 characters fits
        // inside the grab.
        parent.resize(1400, 60);
        label->SetAutoSize(true);
        label->SetAlignment(taLeftJustify);
        // 253 blanks plus "HH" is 255 characters, so both letters fall within the limit. 255
        // blanks put the letters at positions 256 and 257, beyond it.
        label->SetCaption(QString(blanks, u' ') + "HH");
        const QImage image = Painted(*label);
        EXPECT_GT(InkOf(image, qRgb(0, 0, 255)).count, 0);
        // The white copy stands for both copies; blanks draw no ink, so any white comes from the
        // letters.
        EXPECT_EQ(InkOf(image, qRgb(255, 255, 255)).count > 0, copiesShown);
    }
}

TEST_F(Label3DPaint, CopiesTakeTheAmpersandAsAPrefixWhateverShowAccelChar) {
    // "&&&&" draws "&&" in the copies, while the caption shows all four.
    label->SetShowAccelChar(false);
    // With offset -6, the white copy is drawn 6 pixels right of the caption, and it is shifted
    // back by that amount below.
    label->SetOffset(-6);
    label->SetAutoSize(true);
    label->SetAlignment(taLeftJustify);
    label->SetCaption("&&&&");
    const QImage image = Painted(*label);
    // Returns the largest x holding the colour, or -1 if the colour is absent.
    auto rightmost = [&](QRgb colour) {
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    right = std::max(right, x);
        return right;
    };
    const QFontMetrics m(label->font());
    // The white copy, 6 pixels right of the caption, ends after its second ampersand, at least
    // one ampersand before the caption's four end.
    const int whiteEnd = rightmost(qRgb(255, 255, 255)) - 6;
    // Ending beyond one ampersand's width shows that the copy drew more than a single "&".
    EXPECT_GT(whiteEnd, m.horizontalAdvance("&"));
    // Ending at least half an ampersand short of the caption's right edge shows that the copy drew
    // fewer than the caption's four.
    EXPECT_LT(whiteEnd, rightmost(qRgb(0, 0, 255)) - m.horizontalAdvance("&") / 2);
}

// Events as the window system sends them, in the label's coordinates.
void Send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers keys = {}) {
    // The event carries both the local point and its global position. sendEvent delivers it
    // synchronously, so the label's state can be checked on the very next line.
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, keys);
    QApplication::sendEvent(&widget, &event);
}

class Label3DMouse : public testing::Test {
protected:
    void SetUp() override {
        // Auto-size is off so that the 30 by 15 size holds.
        label.SetAutoSize(false);
        label.resize(30, 15);
        label.SetAsButton(true);
        // The handlers count every mouse callback that reaches user code. In button mode, the
        // tests expect none of them to run.
        label.OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int, int) { ++mouseEvents; };
        label.OnMouseMove = [&](QObject*, TShiftState, int, int) { ++mouseEvents; };
        label.OnMouseUp = [&](QObject*, TMouseButton, TShiftState, int, int) { ++mouseEvents; };
        label.OnClick = [&](QObject*) { ++clicks; };
        label.show();
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(label, QEvent::MouseButtonPress, at, button, button);
    }
    void Move(QPoint at, Qt::MouseButtons held = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
        Send(label, QEvent::MouseMove, at, Qt::NoButton, held, keys);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(label, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    TLabel3D label;
    int mouseEvents = 0;
    int clicks = 0;
};

// A left press sinks the label to offset -1, and a release inside raises it and counts one click.
// The user mouse handlers are not called.
TEST_F(Label3DMouse, LeftPressSinksAndReleaseInsideRaises) {
    Press({5, 5});
    EXPECT_EQ(label.LabelStyle(), lsLowered);
    EXPECT_EQ(label.Offset(), -1);
    Release({5, 5});
    EXPECT_EQ(label.LabelStyle(), lsRaised);
    EXPECT_EQ(label.Offset(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(mouseEvents, 0);
}

// The expected results treat x from 0 to 29 and y from 0 to 15 as inside the 30 by 15 label. So
// (29,15) sinks the label, while (30,0), (0,16) and (-1,5) raise it.
TEST_F(Label3DMouse, MovesWithTheLeftButtonFollowThePointer) {
    // (point, lowered after the move)
    const std::vector<std::pair<QPoint, bool>> moves = {
        {{29, 15}, true}, {{30, 0}, false}, {{0, 0}, true},
        {{0, 16}, false}, {{10, 14}, true}, {{-1, 5}, false},
    };
    Press({5, 5});
    for (const auto& [at, lowered] : moves) {
        Move(at);
        EXPECT_EQ(label.LabelStyle() == lsLowered, lowered) << at.x() << "," << at.y();
    }
    // Released outside: stays as it is.
    Release({40, 5});
    // The last move, to (-1,5), had raised the label, and the release outside leaves it raised.
    EXPECT_EQ(label.LabelStyle(), lsRaised);
    EXPECT_EQ(mouseEvents, 0);
}

TEST_F(Label3DMouse, OtherButtonsAndKeysChangeNothing) {
    // Neither the right nor the middle button sinks the label.
    Press({5, 5}, Qt::RightButton);
    Press({5, 5}, Qt::MiddleButton);
    EXPECT_EQ(label.LabelStyle(), lsRaised);
    // Shift held, or a second button: a move does not count.
    Move({5, 5}, Qt::LeftButton, Qt::ShiftModifier);
    Move({5, 5}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(label.LabelStyle(), lsRaised);
    Press({5, 5});
    // A move with Control held is ignored too, so the pointer leaving the label does not raise it.
    Move({40, 5}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(label.LabelStyle(), lsLowered);
    // A release of any button inside raises.
    Release({29, 15}, Qt::RightButton);
    EXPECT_EQ(label.LabelStyle(), lsRaised);
    EXPECT_EQ(mouseEvents, 0);
}

TEST_F(Label3DMouse, DisabledLabelDoesNotSinkOnPress) {
    label.setEnabled(false);
    // MouseDown is called directly, bypassing Qt's event delivery, which does not pass events to
    // disabled widgets.
    label.MouseDown(mbLeft, ssLeft, 5, 5);
    EXPECT_EQ(label.LabelStyle(), lsRaised);
    // Moves make no test of Enabled.
    label.MouseMove(ssLeft, 5, 5);
    // The move sinks the label even though the press did not.
    EXPECT_EQ(label.LabelStyle(), lsLowered);
}

// With button behaviour off, press, move and release each reach their handler and a click is
// counted, while the style never changes.
TEST_F(Label3DMouse, WithoutButtonBehaviourTheEventsFire) {
    label.SetAsButton(false);
    Press({5, 5});
    Move({6, 5});
    Release({6, 5});
    EXPECT_EQ(mouseEvents, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(label.LabelStyle(), lsRaised);
}

// The text drawing the label uses.
TEST(DrawText, PrefixesTabsAndWordBreaks) {
    // A fixed family and pixel size keep the widths measured here tied to one font.
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    const QFontMetrics m(font);
    struct Case {
        const char* name;
        QString text;
        int width;
        unsigned flags;
        QString sameWidthAs; // measured single line, no prefix
        int lines;
    };
    // A tab stop is eight average character widths. Both "a" and "abc" lie before the first stop,
    // so the two strings tested with it measure the same.
    const int tab = 8 * m.averageCharWidth();
    const std::vector<Case> cases = {
        {"prefix hides the ampersand", "A&B", 1000, DT_LEFT, "AB", 1},
        {"double ampersand draws one", "A&&B", 1000, DT_LEFT, "A&B", 1},
        {"no prefix draws it", "A&B", 1000, DT_NOPREFIX, "A&B", 1},
        {"line ends break", "one\ntwo\r\nthree", 1000, DT_LEFT, "three", 3},
        {"words break where they pass the width", "one two three", m.horizontalAdvance("one two") + 1,
         DT_WORDBREAK, "one two", 2},
        {"no break without the flag", "one two three", 10, DT_LEFT, "one two three", 1},
        {"a long word stays whole", "unbreakable", 5, DT_WORDBREAK, "unbreakable", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rectangle is as wide as the widest line and as tall as the lines times the font
        // height. For "one\ntwo\r\nthree", that is the width of "three" and three line heights.
        const QRect r = MeasureText(m, c.text, c.width, c.flags);
        EXPECT_EQ(r.width(), m.horizontalAdvance(c.sameWidthAs));
        EXPECT_EQ(r.height(), c.lines * m.height());
    }
    EXPECT_EQ(MeasureText(m, "a\tb", 1000, DT_EXPANDTABS).width(), tab + m.horizontalAdvance("b"));
    EXPECT_EQ(MeasureText(m, "abc\tb", 1000, DT_EXPANDTABS).width(), tab + m.horizontalAdvance("b"));
}

TEST(DrawText, AlignsLinesAndUnderlinesTheAcceleratedCharacter) {
    QFont font("Liberation Sans");
    font.setPixelSize(14);
    font.setStyleStrategy(QFont::NoAntialias);
    // Draws the text in black on a 200 by 30 white image filling the whole rectangle.
    auto draw = [&](const QString& text, unsigned flags) {
        QImage image(200, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        QRect r(0, 0, 200, 30);
        DrawText(painter, text, r, flags);
        return image;
    };
    // Finds the leftmost and rightmost columns holding any non-white pixel, or (200, -1) for a
    // blank image.
    auto inkColumns = [](const QImage& image) {
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair{left, right};
    };
    const auto [leftL, rightL] = inkColumns(draw("HH", DT_LEFT));
    const auto [leftC, rightC] = inkColumns(draw("HH", DT_CENTER));
    const auto [leftR, rightR] = inkColumns(draw("HH", DT_RIGHT));
    EXPECT_LT(leftL, 5);
    // The centre ink's left and right edges adding up to about 200 puts its midpoint at column
    // 100, within 2 pixels.
    EXPECT_NEAR(leftC + rightC, 200, 4);
    EXPECT_GT(rightR, 194);

    // The underline sits below the baseline, under the accelerated character only.
    const QFontMetrics m(font);
    // This is the row at or just below the baseline where the underline is drawn. "HH" has no
    // descenders, so only an underline can put ink there.
    const int below = m.ascent() + std::max(1, m.underlinePos());
    const QImage plain = draw("HH", DT_LEFT);
    const QImage marked = draw("H&H", DT_LEFT);
    int plainInk = 0, markedInk = 0, markedLeft = 200;
    for (int x = 0; x < 200; ++x) {
        plainInk += plain.pixel(x, below) != qRgb(255, 255, 255);
        if (marked.pixel(x, below) != qRgb(255, 255, 255)) {
            ++markedInk;
            markedLeft = std::min(markedLeft, x);
        }
    }
    EXPECT_EQ(plainInk, 0);
    EXPECT_GT(markedInk, 0);
    // The underline starts no earlier than one "H" advance, less a pixel of slack, so it lies
    // under the second H only.
    EXPECT_GE(markedLeft, m.horizontalAdvance("H") - 1);
}

} // namespace
