#pragma once
// The help tests' fixture: each test runs in a current folder of its own, where it writes its help
// files, and the real viewer starts afresh, with no search folders but the current one.

#include "datafiles/datafiles.h"
#include "platform/help.h"
#include "temporary_directory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

class HelpFolder : public ::testing::Test {
protected:
    void TearDown() override {
        RealHelpViewer().Release();
        SetSearchFolders({});
    }
    // A file in the folder, by its name.
    QString Path(const QString& name = {}) const {
        return QDir(QString::fromStdString(folder_.Path().string())).filePath(name);
    }
    void Write(const QString& name, const QByteArray& text) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    TemporaryCurrentDirectory folder_{"quillmar-help"};
};
