// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help files written to harm: each is refused with one sentence, or shown without anything
// it names from outside itself, and the window's event loop keeps answering meanwhile.
#include "window/help/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

using pondrix::THelpViewer;

namespace {

// How the test makes the help file.
enum class Make {
    Text,          // the markup in "content", as UTF-8
    Bytes,         // the bytes in "content", as Latin-1
    Fifo,          // a named pipe with no writer
    Folder,        // a directory
    LinkToDevice,  // a symbolic link to /dev/zero
    LinkToFifo,    // a symbolic link to a named pipe
    NoReadRight,   // a file with no read permission
    ProcMemory,    // a link to /proc/self/mem: a regular file that no one can read from the start
};

const QString BODY = QStringLiteral("<h2><a name=\"top\"></a>Top</h2><p>Body text.</p>");

QString Page(const QString& head, const QString& body)
{
    return QStringLiteral("<html><head>%1</head><body>%2</body></html>").arg(head, body);
}

QString Repeat(const QString& piece, int times) { return piece.repeated(times); }

QString Nested(const QString& open, const QString& close, int depth, const QString& inside)
{
    return Repeat(open, depth) + inside + Repeat(close, depth);
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

}  // namespace

class THelpGuardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileFile_data();
    void hostileFile();

private:
    QTemporaryDir Folder;
};

void THelpGuardTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QVERIFY(Folder.isValid());
    // Resources the hostile pages point at.
    QVERIFY(MakeFifo(Folder.filePath(QStringLiteral("pipe"))));
    QFile large(Folder.filePath(QStringLiteral("large.png")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.resize(64 * 1024 * 1024));
}

void THelpGuardTest::hostileFile_data()
{
    QTest::addColumn<int>("make");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("reason");  // the end of the viewer's sentence; empty: the page is shown

    const auto text = [](const char* name, const QString& content, const QString& reason) {
        QTest::newRow(name) << int(Make::Text) << content << reason;
    };
    const QString tooDeep = QStringLiteral("its elements are nested more than 64 deep");
    const QString tablesTooDeep = QStringLiteral("its tables are nested more than 3 deep");
    const QString table = QStringLiteral("<table><tr><td>");
    const QString tableEnd = QStringLiteral("</td></tr></table>");

    text("divs 65 deep", Page({}, Nested("<div>", "</div>", 65, BODY)), tooDeep);
    // With html, body, h2 and a around and within them, 60 divs make 64 open elements.
    text("divs 60 deep, within the limit", Page({}, Nested("<div>", "</div>", 60, BODY)), {});
    text("divs 61 deep", Page({}, Nested("<div>", "</div>", 61, BODY)), tooDeep);
    text("divs 150 000 deep", Page({}, Nested("<div>", "</div>", 150000, BODY)), tooDeep);
    text("lists 40 deep", Page({}, Nested("<ul><li>", "</li></ul>", 40, BODY)), tooDeep);
    text("block quotes 100 deep", Page({}, Nested("<blockquote>", "</blockquote>", 100, BODY)), tooDeep);
    text("tables 4 deep", Page({}, Nested(table, tableEnd, 4, BODY)), tablesTooDeep);
    text("tables 3 deep, within the limit", Page({}, Nested(table, tableEnd, 3, BODY)), {});
    text("tables 3000 deep", Page({}, Nested(table, tableEnd, 3000, BODY)), tablesTooDeep);
    text("tables 20 deep without end tags", Page({}, Repeat(table, 20) + BODY), tablesTooDeep);
    text("501 table cells", Page({}, "<table>" + Repeat("<tr><td>x</td></tr>", 501) + "</table>" + BODY),
         QStringLiteral("it has more than 500 table cells"));
    text("20 001 characters in tables",
         Page({}, BODY + "<table><tr>" + Repeat("<td>" + QString(4000, u'x') + "</td>", 5) + "<td>y</td></tr></table>"),
         QStringLiteral("it has more than 20000 characters in tables"));
    text("a paragraph of 4001 characters", Page({}, BODY + "<p>" + QString(4001, u'x') + "</p>"),
         QStringLiteral("it has a paragraph longer than 4000 characters"));
    text("a paragraph of 4000 characters, within the limit", Page({}, BODY + "<p>" + QString(4000, u'x') + "</p>"), {});
    text("1001 keywords on one line",
         Page(QStringLiteral("<meta name=\"keywords\" data-section=\"top\" content=\"%1\">")
                  .arg(Repeat(QStringLiteral("word; "), 1001)),
              BODY),
         QStringLiteral("it has more than 1000 index keywords"));
    text("2000 keyword lines",
         Page(Repeat(QStringLiteral("<meta name=\"keywords\" data-section=\"top\" content=\"word\">\n"), 2000), BODY),
         QStringLiteral("it has more than 1000 index keywords"));
    text("a huge file", Page({}, BODY + "<!--" + QString(2'000'000, u'x') + "-->"),
         QStringLiteral("it is larger than 2 MB"));
    text("image from /dev/zero", Page({}, BODY + "<img src=\"/dev/zero\">"), {});
    text("image from /dev/urandom", Page({}, BODY + "<img src=\"file:///dev/urandom\">"), {});
    text("image from a named pipe", Page({}, BODY + "<img src=\"pipe\">"), {});
    text("image from a large file", Page({}, BODY + "<img src=\"large.png\" width=\"10\" height=\"10\">"), {});
    text("image up the folders", Page({}, BODY + "<img src=\"../../../../../etc/shadow\">"), {});
    text("style sheet from /dev/zero",
         Page(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\">"), BODY), {});
    text("style sheet import from a named pipe", Page(QStringLiteral("<style>@import url(pipe);</style>"), BODY), {});
    text("page background from a named pipe", Page({}, BODY).replace("<body>", "<body background=\"pipe\">"), {});
    text("table background from a large file",
         Page({}, BODY + "<table background=\"large.png\"><tr><td>x</td></tr></table>"), {});

    QTest::newRow("binary") << int(Make::Bytes)
                            << QString::fromLatin1(
                                   "\x7f"
                                   "ELF\x02\x01\x01\0\0\0",
                                   10)
                            << QStringLiteral("it holds binary data, not text");
    QTest::newRow("invalid UTF-8") << int(Make::Bytes) << QString::fromLatin1("<html><body><p>caf\xe9 \xff\xfe</p>")
                                   << QStringLiteral("it is not valid UTF-8 text");
    const QString notRegular = QStringLiteral("it is not a regular file");
    QTest::newRow("the help file a named pipe") << int(Make::Fifo) << QString() << notRegular;
    QTest::newRow("the help file a folder")
        << int(Make::Folder) << QString() << QStringLiteral("it is a folder, not a file");
    QTest::newRow("the help file a link to a device") << int(Make::LinkToDevice) << QString() << notRegular;
    QTest::newRow("the help file a link to a named pipe") << int(Make::LinkToFifo) << QString() << notRegular;
    QTest::newRow("the help file without read permission")
        << int(Make::NoReadRight) << BODY << QStringLiteral("it cannot be opened (permission denied)");
    QTest::newRow("the help file unreadable from its start")
        << int(Make::ProcMemory) << QString() << QStringLiteral("it cannot be read (input/output error)");
}

void THelpGuardTest::hostileFile()
{
    QFETCH(int, make);
    QFETCH(QString, content);
    QFETCH(QString, reason);

    QString name = QString::fromLatin1(QTest::currentDataTag());
    name.replace(u'/', u'_');
    const QString path = Folder.filePath(name + QStringLiteral(".hlp"));
    switch (static_cast<Make>(make)) {
    case Make::Text:
        QVERIFY(WriteBytes(path, content.toUtf8()));
        break;
    case Make::Bytes:
        QVERIFY(WriteBytes(path, content.toLatin1()));
        break;
    case Make::Fifo:
        QVERIFY(MakeFifo(path));
        break;
    case Make::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Make::LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Make::LinkToFifo:
        QVERIFY(QFile::link(Folder.filePath(QStringLiteral("pipe")), path));
        break;
    case Make::NoReadRight:
        // Root reads a file whatever its permissions say, so this row means something only
        // for an ordinary user; the row after it covers an unreadable file for root as well.
        if (::geteuid() == 0) {
            QSKIP("running as root, who may read any file");
        }
        QVERIFY(WriteBytes(path, content.toUtf8()));
        QVERIFY(QFile::setPermissions(path, {}));
        break;
    case Make::ProcMemory:
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        break;
    }

    // Relative names in the pages are relative to the test's folder.
    const QString oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Folder.path()));
    THelpViewer viewer;
    bool answered = false;
    QTimer::singleShot(0, &viewer, [&answered] { answered = true; });
    viewer.OpenContents(path);
    // The event loop answers while the file is being opened, whatever the file is.
    QTRY_VERIFY(answered);
    QTRY_VERIFY(!viewer.Loading());
    QDir::setCurrent(oldCurrent);

    auto* text = viewer.findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    auto* contents = viewer.findChild<QTreeWidget*>(QStringLiteral("HelpContents"));
    if (reason.isEmpty()) {
        QCOMPARE(viewer.HeldFile(), path);
        // Pictures stand in the plain text as object replacement characters.
        const QString shown = text->toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed();
        QVERIFY2(shown.startsWith(QStringLiteral("Top\nBody text.")), qPrintable(shown));
        QCOMPARE(contents->topLevelItemCount(), 1);
        // Painting asks for every picture the page names: each is one blank pixel, and no
        // style sheet arrives.
        viewer.grab();
        for (const char* source :
             {"/dev/zero", "file:///dev/urandom", "pipe", "large.png", "../../../../../etc/shadow"}) {
            const QUrl url(QString::fromLatin1(source));
            QCOMPARE(text->document()->resource(QTextDocument::ImageResource, url).value<QImage>().size(), QSize(1, 1));
            QVERIFY(!text->document()->resource(QTextDocument::StyleSheetResource, url).isValid());
        }
    } else {
        QCOMPARE(viewer.HeldFile(), QString());
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Pondrix Help"));
        QCOMPARE(contents->topLevelItemCount(), 0);
        QCOMPARE(text->toPlainText(),
                 QStringLiteral("The help file is damaged\nThe help file %1 is damaged and cannot be shown: %2.")
                     .arg(path, reason));
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    THelpGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "help_guard_test.moc"
