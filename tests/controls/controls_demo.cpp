// A window to look at: a banner scrolling beside a raised, a lowered and a flat label.
// With --shot FILE it saves the window after a few seconds of scrolling and quits.
#include "controls/Bmscroll.h"
#include "controls/Label3d.h"
#include "platform/form.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace {

// Draws a 139 by 350 white picture holding five bands spaced 70 pixels apart. Each band is a
// 24-pixel dark strip with a white centred "Band n" in it, and black word-wrapped text fills the
// 44 pixels below the strip. For example, band 3 (i = 2) has its strip at y 140 to 163 and its
// text box at y 166 to 209.
QImage DemoPicture() {
    QImage picture(139, 350, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const QColor bands[] = {Qt::darkBlue, Qt::darkGreen, Qt::darkRed, Qt::darkCyan, Qt::darkMagenta};
    for (int i = 0; i < 5; ++i) {
        painter.fillRect(0, i * 70, 139, 24, bands[i]);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, i * 70, 139, 24), Qt::AlignCenter, QString("Band %1").arg(i + 1));
        painter.setPen(Qt::black);
        painter.drawText(QRect(4, i * 70 + 26, 131, 44), Qt::AlignCenter | Qt::TextWordWrap,
                         "Arrows that fly true, row after row");
    }
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TForm form;
    form.setWindowTitle("Controls demo");
    form.SetClientSize(360, 320);
    QPalette colours = form.palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    form.setPalette(colours);
    form.setAutoFillBackground(true);

    auto* banner = new TBMScroll(&form);
    // The banner's setters run while csReading is in its component state. The flag is cleared
    // before Loaded() is called, so the banner is set up as a component that is finishing its
    // loading.
    banner->ComponentState.Include(csReading);
    banner->setGeometry(10, 10, 141, 300);
    banner->SetBitmap(DemoPicture());
    banner->SetScrollIt(true);
    banner->ComponentState.Exclude(csReading);
    banner->Loaded();

    // A negative offset is reached through SetLabelStyle(lsLowered), which turns the starting
    // offset of 1 into -1. The other entries set the offset directly, and 0 gives the flat look.
    const std::pair<const char*, int> looks[] = {
        {"Raised label", 1}, {"Lowered label", -1}, {"Flat label", 0}};
    // Labels are placed at y 40, 90 and 140, and the button lands at 190.
    int top = 40;
    for (const auto& [caption, offset] : looks) {
        auto* label = new TLabel3D(&form);
        QFont font = label->font();
        font.setPointSize(14);
        label->setFont(font);
        label->SetCaption(caption);
        label->move(175, top);
        if (offset < 0)
            label->SetLabelStyle(lsLowered);
        else
            label->SetOffset(offset);
        top += 50;
    }
    auto* button = new TLabel3D(&form);
    // The ampersand is taken as a prefix, so it is not drawn and the "P" after it is underlined.
    button->SetCaption("&Press me (as a button)");
    button->move(175, top);
    button->SetAsButton(true);

    form.Show();
    // The shot is taken only with exactly two arguments, the first being "--shot".
    if (argc == 3 && QString(argv[1]) == "--shot") {
        const QString file = argv[2];
        // Capturing the form by reference is valid because it lives in main until exec returns.
        // quit() then ends exec, so the program exits after the save.
        QTimer::singleShot(3000, &form, [&form, file] {
            form.grab().save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
