// Shared by the wood, Easton and chart window tests: the program's windows made afresh for each test, a
// fresh current directory for its chart files, boxes and help requests recorded.
#pragma once

#include "recorders.h"
#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/printer.h"
#include "platform/radiogroup.h"
#include "selection/chartfile.h"
#include "temporary_directory.h"
#include "platform/scrollbar.h"
#include "windows/alu.h"
#include "windows/main.h"

#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Readable failures for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (const QString& text : texts)
        *out << '"' << text.toStdString() << "\" ";
    *out << '}';
}

// The texts a recording printer was given, in the order they were written.
inline QStringList PrintedTexts(const TRecordingPrinter& printer) {
    QStringList texts;
    for (const auto& text : printer.Texts)
        texts << text.Text;
    return texts;
}

// The program's four windows made afresh for each test, as the program makes them at start-up, so no
// test sees what another left in them; a fresh current folder for the chart files each test writes.
class WorkingWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->ReleaseForms();
        InitialiseApplication(*Application);
    }

    void TearDown() override { Application->ReleaseForms(); }

    // A chart file of whole records (fields in record order), plus `tail` bytes of a partial record.
    static void WriteChart(const std::string& name, const RecordLayout& layout,
                           const std::vector<std::vector<std::string>>& records, std::size_t tail = 0) {
        std::string bytes;
        for (const auto& fields : records) {
            std::string record(layout.RecordSize(), '\0');
            EncodeRecord(reinterpret_cast<unsigned char*>(record.data()), layout, fields);
            bytes += record;
        }
        bytes += std::string(tail, '\x03');
        std::ofstream(name, std::ios::binary) << bytes;
    }

    // A damaged chart: 0xFF bytes (every length byte above its field's capacity), or with `oversized`
    // a sparse file one byte larger than the most the program reads.
    static void WriteDamagedChart(const std::string& name, bool oversized) {
        std::ofstream(name, std::ios::binary) << (oversized ? std::string() : std::string(3480, '\xFF'));
        if (oversized)
            std::filesystem::resize_file(name, ChartSizeLimit + 1);
    }

    // What the user does: a click on a list's item, on a radio button, on a button.
    static void ClickItem(TListBox* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    static void ClickRadio(TRadioGroup* group, int item) {
        QRadioButton* button = group->Button(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // A double click as the window system sends it: a click, then the double click.
    static void DoubleClick(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::mouseDClick(widget, Qt::LeftButton);
    }
    static void Press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The Easton window computed on its fullest chart: a round-wheel compound at 112 lbs with the
    // lightest broadhead, a 33" arrow, FastFlight, a release and a 5" overdraw, every caption in use.
    static void ComputeTheFullestEastonChart() {
        Form1->BtEastonClick();
        ClickItem(Easton->LBBowtype, 1);
        ClickItem(Easton->LBBroad, 0);
        Easton->SBBowWeight->setValue(112);
        ClickItem(Easton->LBArrowlen, 10);
        ClickRadio(Easton->RGFastFlight, 1);
        ClickRadio(Easton->RGRelease, 1);
        ClickRadio(Easton->RGOverdraw, 1);
        ClickItem(Easton->LBOverdraw, 4);
        ClickRadio(Easton->RGOver, 1);
        Press(Easton->Compute);
    }

    std::vector<RecordingMessageSink::Record>& Boxes() { return boxes_->Records; }

    TemporaryCurrentDirectory directory_{"quillmar-windows"};
    ScopedMessageRecorder boxes_;
    ScopedHelpRecorder help_;
};
