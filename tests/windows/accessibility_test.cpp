// What a screen reader reads of every window: the accessible tree walked through QAccessible and held
// against a table of names, roles and values; the focus shown on every control that takes it; the
// message boxes' caption and text.

#include "working_fixture.h"

#include "controls/Bmscroll.h"
#include "platform/bitbtn.h"
#include "platform/maker.h"
#include "selection/amo.h"
#include "selection/easton.h"
#include "selection/wood.h"
#include "windows/ResEast.h"
#include "windows/alu.h"
#include "windows/bois.h"
#include "windows/main.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <map>

namespace {

// A node of the tree as the table gives it: the control (its object name), role, name and value.
struct Node {
    const char* What;
    QAccessible::Role Role;
    QString Name;
    QString Value = {};
};

// A list's value is its chosen item; a scroll bar's is its position; any other node says its own.
QString ValueOf(QAccessibleInterface* node) {
    if (node->role() == QAccessible::List) {
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* item = node->child(i); item && item->state().selected)
                return item->text(QAccessible::Name);
        return {};
    }
    if (QAccessibleValueInterface* value = node->valueInterface())
        return value->currentValue().toString();
    return node->text(QAccessible::Value);
}

// Every node under a window that stands for a control, by the control's name.
void Collect(QAccessibleInterface* node, std::map<QString, QAccessibleInterface*>& found) {
    if (!node)
        return;
    if (node->object() && !node->object()->objectName().isEmpty())
        found.emplace(node->object()->objectName(), node);
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), found);
}

std::map<QString, QAccessibleInterface*> Tree(QWidget* window) {
    std::map<QString, QAccessibleInterface*> found;
    Collect(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

void ExpectTable(QWidget* window, const std::vector<Node>& table) {
    const std::map<QString, QAccessibleInterface*> tree = Tree(window);
    for (const Node& row : table) {
        SCOPED_TRACE(row.What);
        const auto found = tree.find(QString::fromLatin1(row.What));
        ASSERT_NE(found, tree.end()) << "not in the accessible tree";
        QAccessibleInterface* node = found->second;
        EXPECT_EQ(node->role(), row.Role);
        EXPECT_EQ(node->text(QAccessible::Name), row.Name);
        EXPECT_EQ(ValueOf(node), row.Value);
    }
}

// Every control shown that takes the focus or shows a picture, a list or a choice has a name.
void ExpectEveryControlNamed(QWidget* window) {
    for (const auto& [name, node] : Tree(window)) {
        const auto* widget = qobject_cast<QWidget*>(node->object());
        if (!widget || !widget->isVisible())
            continue;
        const QAccessible::Role role = node->role();
        if (node->state().focusable || role == QAccessible::Graphic || role == QAccessible::List ||
            role == QAccessible::ScrollBar || role == QAccessible::RadioButton) {
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << name.toStdString();
        }
    }
}

// The names of a node's children, in the order a reader reads them.
QStringList ChildNames(QWidget* widget) {
    QStringList names;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; i < node->childCount(); ++i)
        names << node->child(i)->text(QAccessible::Name);
    return names;
}

template <class T = QWidget> T* Control(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

class Accessibility : public WorkingWindowTest {
protected:
    static void Show(TForm* window) {
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // The wood window with its answer shown.
    static void ComputeWood() {
        WriteChart(WoodChartFileName, WoodLayout, {{"286", "55-60#", "11/32"}});
        Show(FrWood);
        Press(Control<TBitBtn>(FrWood, "BtDo"));
    }

    // The chart window after a Compute of the start choices: two shafts and the AMO weight.
    static void ComputeEaston() {
        std::vector<std::string> record{"287", "2213", "XX75", "283", "2117", "XX78", "291"};
        record.resize(EastonLayout.Capacities.size());
        WriteChart(EastonChartFileName, EastonLayout, {record});
        WriteChart(AmoChartFileName, AmoLayout, {{"286", "310"}});
        Show(Easton);
        Press(Control<TBitBtn>(Easton, "Compute"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Result));
    }
};

TEST_F(Accessibility, MainWindowReadsAsItsTable) {
    Show(Form1);
    ExpectTable(Form1, {
                           {.What = "Form1",
                            .Role = QAccessible::Window,
                            .Name = QStringLiteral("QUILLMAR  2.0  - ") + QString::fromUtf8(maker::Notice)},
                           {.What = "Image1",
                            .Role = QAccessible::Graphic,
                            .Name = "QUILLMAR logo: an arrow striking a target"},
                           {.What = "help", .Role = QAccessible::Button, .Name = "Help"},
                           {.What = "Wood", .Role = QAccessible::Button, .Name = "Wood Arrows"},
                           {.What = "BtEaston", .Role = QAccessible::Button, .Name = "Easton® Arrows"},
                           {.What = "Exit", .Role = QAccessible::Button, .Name = "Exit"},
                       });
    ExpectEveryControlNamed(Form1);
}

TEST_F(Accessibility, WoodWindowReadsAsItsTable) {
    ComputeWood();
    ExpectTable(FrWood,
                {
                    {.What = "FrWood", .Role = QAccessible::Window, .Name = "Wood Arrows - QUILLMAR 2.0"},
                    {.What = "Panel3", .Role = QAccessible::Grouping, .Name = "Bow weight"},
                    {.What = "Label3", .Role = QAccessible::StaticText, .Name = "Choice your Bow Weight:"},
                    {.What = "LabBWChoice", .Role = QAccessible::StaticText, .Name = "64 Lbs"},
                    {.What = "BowWeight",
                     .Role = QAccessible::ScrollBar,
                     .Name = "Choice your Bow Weight:",
                     .Value = "64"},
                    {.What = "ArrowLength",
                     .Role = QAccessible::List,
                     .Name = "Choice your Arrow Length:",
                     .Value = "28"},
                    // The bow type list lies on the window over its panel.
                    {.What = "BowType",
                     .Role = QAccessible::List,
                     .Name = "Choice your Bow type:",
                     .Value = "Recurve"},
                    {.What = "Panel6", .Role = QAccessible::Grouping, .Name = "Your choices"},
                    // The answer panel is announced as it appears, as a notification is.
                    {.What = "PResult", .Role = QAccessible::Notification, .Name = "Answer"},
                    {.What = "Label7", .Role = QAccessible::StaticText, .Name = "Arrow Length:"},
                    {.What = "LabAL", .Role = QAccessible::StaticText, .Name = "28  Inches"},
                    {.What = "LabBT", .Role = QAccessible::StaticText, .Name = "Recurve"},
                    {.What = "BHelp", .Role = QAccessible::Button, .Name = "Help"},
                    {.What = "BtDo", .Role = QAccessible::Button, .Name = "Compute"},
                    {.What = "Imprim", .Role = QAccessible::Button, .Name = "Print"},
                    {.What = "Sortie", .Role = QAccessible::Button, .Name = "Close"},
                    // The answer fields are named by the label beside them.
                    {.What = "shaft", .Role = QAccessible::EditableText, .Name = "SHAFT:", .Value = "11/32"},
                    {.What = "Spine", .Role = QAccessible::EditableText, .Name = "SPINE:", .Value = "55-60#"},
                    {.What = "Image1", .Role = QAccessible::Graphic, .Name = "Wood arrow"},
                    {.What = "BMScroll1", .Role = QAccessible::Graphic, .Name = "Banner"},
                });
    ExpectEveryControlNamed(FrWood);
    QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(Control(FrWood, "BMScroll1"));
    EXPECT_EQ(banner->text(QAccessible::Description), TBMScroll::PictureWords);
    ASSERT_NE(banner->imageInterface(), nullptr);
    EXPECT_EQ(banner->imageInterface()->imageSize(), QSize(142, 109));
}

TEST_F(Accessibility, EastonWindowReadsAsItsTable) {
    Show(Easton);
    ExpectTable(
        Easton,
        {
            {.What = "Easton", .Role = QAccessible::Window, .Name = "Arrows Easton® - QUILLMAR 2.0  "},
            {.What = "Panel1", .Role = QAccessible::Grouping, .Name = "Bow type"},
            // The summary of the choices.
            {.What = "Panel4", .Role = QAccessible::Grouping, .Name = "Your choices"},
            {.What = "LBBowtype",
             .Role = QAccessible::List,
             .Name = "Choice your Bow Type:",
             .Value = "Recurve or Longbow"},
            // The weight shown beside the heading, higher on its line, does not name the bar.
            {.What = "SBBowWeight",
             .Role = QAccessible::ScrollBar,
             .Name = "Choice your Bow Weight:",
             .Value = "64"},
            {.What = "LabBWDisplay", .Role = QAccessible::StaticText, .Name = "64 Lbs"},
            {.What = "LBArrowlen",
             .Role = QAccessible::List,
             .Name = "Choice your Arrow Length:",
             .Value = "28"},
            {.What = "LBBroad",
             .Role = QAccessible::List,
             .Name = "Choice your Broadhead Weight:",
             .Value = "115 to 135 grs."},
            {.What = "LBOverdraw",
             .Role = QAccessible::List,
             .Name = "Choice your Overdraw Amount:",
             .Value = ""},
            {.What = "RGFastFlight",
             .Role = QAccessible::Grouping,
             .Name = "Do you use FastFlight String?",
             .Value = "Yes"},
            {.What = "RGRelease",
             .Role = QAccessible::Grouping,
             .Name = "Do you use a Release?",
             .Value = "No"},
            {.What = "RGRelease_1", .Role = QAccessible::RadioButton, .Name = "Yes"},
            {.What = "RGOverdraw",
             .Role = QAccessible::Grouping,
             .Name = "Do you use Overdraw Bow?",
             .Value = "No"},
            {.What = "RGOver",
             .Role = QAccessible::Grouping,
             .Name = "Is your Bow Length less than 43\" and drawn over 28\"?",
             .Value = "No"},
            {.What = "Label9", .Role = QAccessible::StaticText, .Name = "Bow Type:"},
            {.What = "LabBT", .Role = QAccessible::StaticText, .Name = "Recurve or Longbow"},
            {.What = "LabOVD", .Role = QAccessible::StaticText, .Name = "No"},
            {.What = "Compute", .Role = QAccessible::Button, .Name = "Compute"},
            {.What = "BtClose", .Role = QAccessible::Button, .Name = "Close"},
            {.What = "BAide", .Role = QAccessible::Button, .Name = "Help"},
            {.What = "Image1", .Role = QAccessible::Graphic, .Name = "Target"},
            {.What = "Image2", .Role = QAccessible::Graphic, .Name = "Portrait"},
        });
    ExpectEveryControlNamed(Easton);

    // The values follow the user's choices.
    ClickRadio(Control<TRadioGroup>(Easton, "RGRelease"), 1);
    ClickItem(Control<TListBox>(Easton, "LBBroad"), 0);
    QTest::keyClick(Control(Easton, "SBBowWeight"), Qt::Key_Right);
    ExpectTable(Easton, {
                            {.What = "RGRelease",
                             .Role = QAccessible::Grouping,
                             .Name = "Do you use a Release?",
                             .Value = "Yes"},
                            {.What = "LBBroad",
                             .Role = QAccessible::List,
                             .Name = "Choice your Broadhead Weight:",
                             .Value = "65   to 85 grs."},
                            {.What = "SBBowWeight",
                             .Role = QAccessible::ScrollBar,
                             .Name = "Choice your Bow Weight:",
                             .Value = "65"},
                        });
}

TEST_F(Accessibility, ChartWindowReadsAsItsTableAndItsRowsAsShaftModelWeight) {
    ComputeEaston();
    ExpectTable(Result,
                {
                    {.What = "Result", .Role = QAccessible::Window, .Name = "Display Easton® Chart"},
                    {.What = "Panel2", .Role = QAccessible::Grouping, .Name = "Computed for"},
                    {.What = "Label24", .Role = QAccessible::StaticText, .Name = "Your Bow Type:"},
                    {.What = "Panel1", .Role = QAccessible::Table, .Name = "Shafts"},
                    {.What = "Label3D1", .Role = QAccessible::ColumnHeader, .Name = "Shaft"},
                    {.What = "Shaft1", .Role = QAccessible::Cell, .Name = "2213"},
                    {.What = "Weight2", .Role = QAccessible::Cell, .Name = "291"},
                    {.What = "LTypeBow", .Role = QAccessible::StaticText, .Name = "Recurve or Longbow"},
                    {.What = "LBowWeight", .Role = QAccessible::StaticText, .Name = "64 Lbs"},
                    {.What = "LArrowLen", .Role = QAccessible::StaticText, .Name = "28\""},
                    {.What = "LAmo",
                     .Role = QAccessible::StaticText,
                     .Name = QStringLiteral("AMO Minimum Arrow Weight (Include all components) : 310 grs")},
                    {.What = "Return", .Role = QAccessible::Button, .Name = "Return"},
                    {.What = "BPrint", .Role = QAccessible::Button, .Name = "Print"},
                    {.What = "BitBtn1", .Role = QAccessible::Button, .Name = "Help"},
                    {.What = "BMScroll1", .Role = QAccessible::Graphic, .Name = "Banner"},
                });
    ExpectEveryControlNamed(Result);

    // The chart's headers, then each row that holds a shaft as shaft, model, weight; the empty rows
    // are not read. The AMO line comes right after the chart, though it stands above it.
    EXPECT_EQ(ChildNames(Control(Result, "Panel1")),
              QStringList({"Shaft", "Model", "Weight", "2213", "XX75", "283", "2117", "XX78", "291"}));
    const QStringList window = ChildNames(Result);
    const qsizetype chart = window.indexOf("Shafts");
    ASSERT_GE(chart, 0);
    ASSERT_LT(chart + 1, window.size());
    EXPECT_EQ(window[chart + 1], QStringLiteral("AMO Minimum Arrow Weight (Include all components) : 310 grs"));
    // No label is read empty, in the chart or beside it (the overdraw amount of a bow with none).
    for (const QString& name : window + ChildNames(Control(Result, "Panel2")))
        EXPECT_FALSE(name.isEmpty()) << window.join(" | ").toStdString();
}

// Each control that takes the focus looks different with it: the buttons and radio buttons by their
// style, the lists, scroll bars and read-only answer fields by the focus ring.
TEST_F(Accessibility, FocusShowsOnEveryControlThatTakesIt) {
    ComputeWood();
    ComputeEaston();
    for (TForm* window : {static_cast<TForm*>(Form1), static_cast<TForm*>(FrWood),
                          static_cast<TForm*>(Easton), static_cast<TForm*>(Result)}) {
        Show(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        int checked = 0;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible() || !control->isEnabled() ||
                control->focusProxy())
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            if (QWidget* focused = window->focusWidget())
                focused->clearFocus();
            const QImage without = control->grab().toImage();
            control->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(control->hasFocus());
            EXPECT_NE(control->grab().toImage(), without);
            ++checked;
        }
        EXPECT_GT(checked, 0) << window->objectName().toStdString();
    }
}

// The box's caption is its name and its text its value, read once: no description repeats it.
TEST_F(Accessibility, MessageBoxesReadTheirCaptionAndText) {
    Show(Form1);
    QString name, description, value, icon;
    QAccessible::Role role = QAccessible::NoRole;
    bool focusShown = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        focusShown = box->testAttribute(Qt::WA_KeyboardFocusChange);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
        name = node->text(QAccessible::Name);
        description = node->text(QAccessible::Description);
        value = node->text(QAccessible::Value);
        role = node->role();
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->role() == QAccessible::Graphic)
                icon = node->child(i)->text(QAccessible::Name);
        static_cast<QMessageBox*>(box)->accept();
    });
    QtMessageSink real;
    real.MessageBox("Sorry, not available for this choice", "QUILLMAR32", MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(name, "QUILLMAR32");
    EXPECT_EQ(value, "Sorry, not available for this choice");
    EXPECT_EQ(description, QString());
    EXPECT_EQ(role, QAccessible::AlertMessage);
    // Its buttons show the focus from the start, as the windows' do.
    EXPECT_TRUE(focusShown);
    // The icon is read by what it tells, as the About box's is.
    EXPECT_EQ(icon, "Warning");
}

} // namespace
