// Shared by the wood, Easton and chart window tests: the program's windows created once as the program
// creates them, a fresh current directory for chart files per test, boxes and help requests recorded.
#pragma once

#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/radiogroup.h"
#include "selection/chartfile.h"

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

class WorkingWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmar-windows-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        std::filesystem::current_path(directory_);
    }

    void TearDown() override {
        for (TForm* form : Application->Forms())
            form->Hide();
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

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

    std::vector<RecordingMessageSink::Record>& Boxes() { return boxes_.Recorder.Records; }

    ScopedMessageRecorder boxes_;
    ScopedHelpRecorder help_;

private:
    std::filesystem::path previous_;
    std::filesystem::path directory_;
};
