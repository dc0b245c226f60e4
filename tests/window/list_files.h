// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files for the window tests that save and open parts lists: reading and writing them whole,
// and the answer the file dialog gives.
#pragma once

#include "window/work/parts_list_actions.h"

#include <QFile>
#include <QString>
#include <QTest>

#include <utility>

namespace pondrix::testing {

// The list TFormDriver::TypicalRun leaves, as Save writes it: Iron with the density it put
// into the entry, two plates, a cylinder hole; the volumes and weights shown as 0.0002000000,
// 1.5748000000, 0.0001984300 and 1.5624000000, written as numbers any spreadsheet reads.
inline const QByteArray TYPICAL_LIST =
    "step,material,density,type,a,b,c,quantity,volume,weight,error\n"
    "material,Iron ( Fe ),7874,,,,,,,,\n"
    "object,,,Parallelepiped,100,50,20,2,2E-4,15748E-4,\n"
    "aperture,,,Cylinder,10,20,,1,19843E-8,15624E-4,\n";

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

inline void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Answers every file dialog with one name, for as long as it lives, and counts how often it
// was asked.
class TChooser {
public:
    explicit TChooser(QString answer) : answer_(std::move(answer))
    {
        SetFileChooser([this](QWidget*, FileChoice, const QString& suggested) {
            ++asked;
            lastSuggested = suggested;
            return answer_;
        });
    }
    ~TChooser() { SetFileChooser({}); }
    TChooser(const TChooser&) = delete;
    TChooser& operator=(const TChooser&) = delete;

    int asked = 0;
    QString lastSuggested;

private:
    QString answer_;
};

}  // namespace pondrix::testing
