// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What readers and search find in a picture deck exported by vantile-export: each slide's
// title and words on an invisible area first in its shape tree, and each link area's words.
#include <kdeckpackage.h>
#include <kprogramrun.h>

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Runs the exporter program on one deck, then compares the names, titles and descriptions found in
// the slide XML with fixed lists. exported() does the run and hands back the path of the .pptx,
// KDeckPackage::part() takes one part out of it, and namesOf() flattens that part into strings the
// tests can index. Each test makes its own export, one with the default options and one with
// --no-text.
const QString Exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
const QString LinksDeck = QStringLiteral(VANTILE_LINKS_DECK);
const QString ToolsDir = QStringLiteral(VANTILE_TOOLS_DIR);

// The names, titles and descriptions of a slide's shapes, in the order of its shape tree,
// as "name | title | description", after the slide's own name.
QStringList namesOf(const QByteArray &slide)
{
    QStringList names;
    QXmlStreamReader xml(slide);
    // readNextStartElement() also returns false at an end tag, so atEnd() decides when to stop.
    // That way the loop walks the whole nested tree, and malformed XML still ends it, because a
    // parse error makes atEnd() true.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // name() carries no namespace prefix. Id 1 is skipped because it is by custom the shape
        // tree's own group. A text body adds a bare "text" entry, which makes the lists compared
        // below differ.
        if (xml.name() == QLatin1String("cSld"))
            names.append(QStringLiteral("slide ") + attributes.value(QLatin1String("name")));
        else if (xml.name() == QLatin1String("cNvPr") && attributes.value(QLatin1String("id")) != QLatin1String("1"))
            names.append(attributes.value(QLatin1String("name")) + QStringLiteral(" | ") + attributes.value(QLatin1String("title"))
                         + QStringLiteral(" | ") + attributes.value(QLatin1String("descr")));
        else if (xml.name() == QLatin1String("txBody"))
            names.append(QStringLiteral("text"));
    }
    return names;
}

} // namespace

class TestExportText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tellsReadersWhatEachSlideShows();
    void leavesTextOutWhenTold();

private:
    QString exported(const QStringList &options);

    QTemporaryDir m_dir;
};

void TestExportText::initTestCase()
{
    // A failure here keeps the other test functions from running.
    QVERIFY(m_dir.isValid());
}

QString TestExportText::exported(const QStringList &options)
{
    // count() includes "." and "..", so the first export goes to folder "2" and the next to "3". A
    // folder of its own lets the check below expect exactly one .pptx.
    const QString folder = m_dir.filePath(QString::number(QDir(m_dir.path()).count()));
    QDir().mkpath(folder);
    const KProgramRun result = KProgramRun::run(Exporter, options + QStringList{QStringLiteral("--dir"), folder, LinksDeck});
    const QStringList written = QDir(folder).entryList({QStringLiteral("*.pptx")});
    // An empty string stands for a failed run as well as for no file or several, so callers must
    // check for it first.
    return result.nExitCode == 0 && written.size() == 1 ? QDir(folder).filePath(written.first()) : QString();
}

void TestExportText::tellsReadersWhatEachSlideShows()
{
    const QString output = exported({});
    QVERIFY(!output.isEmpty());
    QStringList first = namesOf(KDeckPackage::part(output, QStringLiteral("ppt/slides/slide1.xml")));
    // The slide's own entry plus six shapes; the indexes below rely on this size.
    QVERIFY2(first.size() == 7, qPrintable(first.join(QLatin1Char('\n'))));
    QCOMPARE(first[0], QStringLiteral("slide Links and words"));
    QVERIFY2(first[1].startsWith(QLatin1String("Links and words | Links and words | Links and words\nRead the first guide "
                                               "and the second guide today.\n")),
             qPrintable(first[1]));
    QVERIFY2(first[1].endsWith(QLatin1String("\nA blue square")), qPrintable(first[1]));
    QVERIFY(!first[1].contains(QLatin1String("Offstage")));
    // These areas have no title, hence the two spaces between the bars.
    QCOMPARE(first.mid(2, 2), (QStringList{"first guide |  | first guide", "second guide |  | second guide"}));
    QVERIFY2(first[4].startsWith(QLatin1String("the documentation")) && first[4] == first[5], qPrintable(first[4]));
    QCOMPARE(first[6], QStringLiteral("http://example.com/turned |  | http://example.com/turned"));
    // A link area without words falls back to a numbered name and an empty description.
    QCOMPARE(namesOf(KDeckPackage::part(output, QStringLiteral("ppt/slides/slide2.xml"))),
             (QStringList{"slide Jumps", "Jumps | Jumps | Jumps\nGo back to the start.\nNext",
                          "back to the start. |  | back to the start.", "Link 4 |  | "}));

    // Nothing is invented: the deck names no language, and neither does its export.
    const QByteArray core = KDeckPackage::part(output, QStringLiteral("docProps/core.xml"));
    // The emptiness check matters: an empty result would pass the search for "language" too.
    QVERIFY(!core.isEmpty() && !core.contains("language"));

    if (!QFile::exists(ToolsDir + QStringLiteral("/pptx-check")))
        QSKIP("the .pptx judges are not available");
    const KProgramRun checked = KProgramRun::run(ToolsDir + QStringLiteral("/pptx-check"), {QStringLiteral("--picture-deck"), output});
    QVERIFY2(checked.nExitCode == 0, (checked.output + checked.errors).constData());
}

void TestExportText::leavesTextOutWhenTold()
{
    const QString output = exported({QStringLiteral("--no-text")});
    QVERIFY(!output.isEmpty());
    // The numbers start at 2 here. With no words area ahead of it, the area called "Link 4" in the
    // default export is "Link 3".
    QCOMPARE(namesOf(KDeckPackage::part(output, QStringLiteral("ppt/slides/slide2.xml"))),
             (QStringList{"slide ", "Link 2 |  | ", "Link 3 |  | "}));
    const QStringList first = namesOf(KDeckPackage::part(output, QStringLiteral("ppt/slides/slide1.xml")));
    // One entry fewer than in the default export: the slide's own and five link areas.
    QCOMPARE(first.size(), 6);
    for (const QString &name : first.mid(1))
        QVERIFY2(name.startsWith(QLatin1String("Link ")) && name.endsWith(QLatin1String("|  | ")), qPrintable(name));
}

QTEST_GUILESS_MAIN(TestExportText)
#include "tst_exporttext.moc"
