// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kbinarystream.h"

#include <avelservice_types.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

#include <thrift/protocol/TProtocolException.h>

#include <sstream>

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;
using orra::avel::OpenVirtualCloudDiskArg;
using orra::avel::UploadFilesToCloudArg;

namespace {

// Works for any record type whose write takes the stream's protocol. The count that write returns
// goes out through byteCount, so the caller can hold it against the number of bytes that really
// arrived. The stream ends with this call; only the copied-out byte array is left.
template<typename Record>
QByteArray written(const Record &record, uint32_t *byteCount)
{
    KBinaryStream stream;
    *byteCount = record.write(&stream.protocol);
    return stream.written();
}

// The fields of a record as Debian's Python Thrift library decodes them, knowing nothing
// of the definition.
QJsonArray decodeIndependently(const QByteArray &bytes, QString *error)
{
    QTemporaryFile file;
    // The script opens the file by name in another process, so bytes still in QFile's buffer would
    // be missing from what it reads. The flush therefore has to come before the process starts,
    // and a short write counts as a failure too.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        *error = file.errorString();
        return {};
    }
    QProcess python;
    python.start(QStringLiteral(VANTILE_PYTHON), {QStringLiteral(DECODERECORD_PY), file.fileName()});
    // waitForFinished also returns false when the interpreter can't be started. A script that ends
    // in an exception exits with a non-zero code, and its traceback then reaches the message
    // through standard error.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        *error = python.errorString() + QLatin1Char('\n') + QString::fromUtf8(python.readAllStandardError());
        // An empty array is also what a failure returns, so the caller has to look at error first.
        // On success error is left as it was and must start out empty.
        return {};
    }
    // Output that isn't JSON gives a null document and so an empty array. It sets no error, and
    // shows up as a difference from the expected fields.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// These helpers build the same shape that the script prints for one field, with the type as
// Thrift's numeric code. For example, stringField(3, "42") gives id 3, type 11, value "42".
QJsonObject stringField(int id, const QString &value)
{
    return {{"id", id}, {"type", TType::T_STRING}, {"value", value}};
}

QJsonObject boolField(int id, bool value)
{
    return {{"id", id}, {"type", TType::T_BOOL}, {"value", value}};
}

// The element type is part of the comparison, so even an empty list has to be announced on the
// wire as a list of strings.
QJsonObject listField(int id, const QStringList &items)
{
    const QJsonObject list{{"elementType", TType::T_STRING}, {"items", QJsonArray::fromStringList(items)}};
    return {{"id", id}, {"type", TType::T_LIST}, {"value", list}};
}

// The entries are pairs in an array and not a JSON object, because an object sorts its keys and
// would hide the order in which the map was written.
QJsonObject mapField(int id, const QVector<QPair<QString, QString>> &entries)
{
    QJsonArray pairs;
    for (const auto &entry : entries)
        pairs.append(QJsonArray{entry.first, entry.second});
    const QJsonObject map{{"keyType", TType::T_STRING}, {"valueType", TType::T_STRING}, {"entries", pairs}};
    return {{"id", id}, {"type", TType::T_MAP}, {"value", map}};
}

// A stream written field by field, for records that lack a field or carry a wrong one.
struct KWireField
{
    int16_t id;
    // Decides both the type code in the field header and the kind of value that crafted puts after
    // it.
    TType type;
};
using KWireLayout = QVector<KWireField>;

// Numbers and types have to agree with the record definition, since crafted writes them as they
// stand. The rows below rely on 3 being srcFiles and 6 being uploadFrom.
const KWireLayout uploadLayout{{1, TType::T_STRING}, {2, TType::T_STRING}, {3, TType::T_LIST}, {4, TType::T_BOOL},
                               {5, TType::T_STRING}, {6, TType::T_STRING}, {7, TType::T_MAP}};
// The flag sits at 5 here and not at 4 as in the upload record. The rows below leave out 4,
// cloudPath, and 6, entryIdentifier.
const KWireLayout openLayout{{1, TType::T_STRING}, {2, TType::T_STRING}, {3, TType::T_STRING}, {4, TType::T_STRING},
                             {5, TType::T_BOOL},   {6, TType::T_STRING}, {7, TType::T_MAP}};

// Takes the layout by value, so the shared constant stays whole for the other rows. A number that
// isn't in the layout changes nothing.
KWireLayout without(KWireLayout layout, int16_t id)
{
    layout.erase(std::remove_if(layout.begin(), layout.end(), [id](const KWireField &f) { return f.id == id; }),
                 layout.end());
    return layout;
}

// The field keeps its number and place, and crafted writes a value that fits the new type. The
// stream stays well formed and disagrees with the definition in this one type only.
KWireLayout retyped(KWireLayout layout, int16_t id, TType type)
{
    for (KWireField &field : layout) {
        if (field.id == id)
            field.type = type;
    }
    return layout;
}

// Writes the struct through the bare protocol, because a record's own write can't leave out a
// required field or give it a wrong type. Every string is "v", the list is ["v"] and the map {"k":
// "v"}; readRequiresRequiredFields looks for these values.
QByteArray crafted(const KWireLayout &layout)
{
    const std::string key("k");
    const std::string value("v");
    KBinaryStream stream;
    TBinaryProtocol &out = stream.protocol;
    out.writeStructBegin("Crafted");
    for (const KWireField &field : layout) {
        out.writeFieldBegin("field", field.type, field.id);
        switch (field.type) {
        case TType::T_STRING:
            out.writeString(value);
            break;
        case TType::T_BOOL:
            // A fresh record holds true here, so reading false proves that the value came from the
            // stream.
            out.writeBool(false);
            break;
        case TType::T_LIST:
            out.writeListBegin(TType::T_STRING, 1);
            out.writeString(value);
            out.writeListEnd();
            break;
        case TType::T_MAP:
            out.writeMapBegin(TType::T_STRING, TType::T_STRING, 1);
            out.writeString(key);
            out.writeString(value);
            out.writeMapEnd();
            break;
        default:
            // Four bytes fit a T_I32 header only. Another type that lands here needs its own case,
            // or the reader would lose its place in the stream.
            out.writeI32(7);
            break;
        }
        out.writeFieldEnd();
    }
    // The reader takes fields until it meets this stop mark; without it, it would run past the end
    // of the bytes.
    out.writeFieldStop();
    out.writeStructEnd();
    return stream.written();
}

// Gives every field a value that a fresh record doesn't have. The ë takes two bytes in UTF-8, so
// the path has 19 characters but 20 bytes, and a length counted in characters would show.
UploadFilesToCloudArg filledUpload()
{
    UploadFilesToCloudArg arg;
    arg.__set_userId("alice");
    arg.__set_cloudPath("cloud/app/vantile");
    arg.__set_srcFiles({"/home/zo\u00eb/deck.pptx", "b.pptx"});
    arg.__set_createWhenNoExists(false);
    arg.__set_userData("/home/zo\u00eb/deck.pptx");
    arg.__set_uploadFrom("pictureppt");
    // Entered as b, a on purpose: std::map sorts its keys, so a, b is expected on the wire and in
    // the text form.
    arg.__set_extraParam({{"b", "2"}, {"a", "1"}});
    return arg;
}

OpenVirtualCloudDiskArg filledOpen()
{
    OpenVirtualCloudDiskArg arg;
    arg.__set_userId("alice");
    arg.__set_openFrom("pictureppt");
    arg.__set_fileId("42");
    arg.__set_cloudPath("cloud/app/vantile");
    arg.__set_createWhenNoExists(false);
    arg.__set_entryIdentifier("entry");
    arg.__set_extraParam({{"b", "2"}, {"a", "1"}});
    return arg;
}

} // namespace

// Writing is checked with a foreign decoder and reading with hand-made streams, so a mistake
// shared by read and write can't cancel itself out. Slots ending in _data supply the rows for the
// slot of the same name.
class TestCloudRecords : public QObject
{
    Q_OBJECT
private slots:
    void writtenFieldsDecodeIndependently_data();
    void writtenFieldsDecodeIndependently();
    void freshRecordsReadBack();
    void readRequiresRequiredFields_data();
    void readRequiresRequiredFields();
    void textForm_data();
    void textForm();
};

void TestCloudRecords::writtenFieldsDecodeIndependently_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint>("byteCount");
    QTest::addColumn<QJsonArray>("expected");

    uint32_t count = 0;
    // A statement of its own, so that count is filled before the row copies it. Both variables are
    // used again for each row.
    QByteArray bytes = written(UploadFilesToCloudArg(), &count);
    // All seven fields are expected even though nothing was set: empty strings, an empty list and
    // map, and true for the flag.
    QTest::newRow("upload, no setter called")
        << bytes << uint(count)
        << QJsonArray{stringField(1, ""), stringField(2, ""), listField(3, {}), boolField(4, true),
                      stringField(5, ""), stringField(6, ""), mapField(7, {})};

    bytes = written(filledUpload(), &count);
    QTest::newRow("upload, filled, map in key order")
        << bytes << uint(count)
        << QJsonArray{stringField(1, "alice"),
                      stringField(2, "cloud/app/vantile"),
                      listField(3, {QStringLiteral("/home/zo\u00eb/deck.pptx"), QStringLiteral("b.pptx")}),
                      boolField(4, false),
                      stringField(5, QStringLiteral("/home/zo\u00eb/deck.pptx")),
                      stringField(6, "pictureppt"),
                      mapField(7, {{"a", "1"}, {"b", "2"}})};

    bytes = written(OpenVirtualCloudDiskArg(), &count);
    QTest::newRow("open, no setter called")
        << bytes << uint(count)
        << QJsonArray{stringField(1, ""), stringField(2, ""), stringField(3, ""), stringField(4, ""),
                      boolField(5, true),     stringField(6, ""), mapField(7, {})};

    bytes = written(filledOpen(), &count);
    QTest::newRow("open, filled, map in key order")
        << bytes << uint(count)
        << QJsonArray{stringField(1, "alice"),
                      stringField(2, "pictureppt"),
                      stringField(3, "42"),
                      stringField(4, "cloud/app/vantile"),
                      boolField(5, false),
                      stringField(6, "entry"),
                      mapField(7, {{"a", "1"}, {"b", "2"}})};
}

void TestCloudRecords::writtenFieldsDecodeIndependently()
{
    QFETCH(QByteArray, bytes);
    QFETCH(uint, byteCount);
    QFETCH(QJsonArray, expected);

    QCOMPARE(uint(bytes.size()), byteCount);
    QString error;
    const QJsonArray decoded = decodeIndependently(bytes, &error);
    // Comes before the comparison, since a failed decoder also returns an empty array and the
    // reason would be lost behind a list of missing fields.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(decoded, expected);
}

void TestCloudRecords::freshRecordsReadBack()
{
    uint32_t count = 0;
    KBinaryStream uploadStream(written(UploadFilesToCloudArg(), &count));
    // Reads into a filled record and not a fresh one, so a field that read failed to overwrite
    // would keep its old value and break the comparison.
    UploadFilesToCloudArg upload = filledUpload();
    upload.read(&uploadStream.protocol);
    QVERIFY(upload == UploadFilesToCloudArg());
    QVERIFY(upload.createWhenNoExists);
    QVERIFY(upload.__isset.extraParam);

    KBinaryStream openStream(written(OpenVirtualCloudDiskArg(), &count));
    OpenVirtualCloudDiskArg open = filledOpen();
    open.read(&openStream.protocol);
    QVERIFY(open == OpenVirtualCloudDiskArg());
    QVERIFY(open.createWhenNoExists);
    QVERIFY(open.__isset.entryIdentifier);
    QVERIFY(open.__isset.extraParam);

    // A new record has these flags off although it writes the fields, so after reading they are on
    // where the two records still compare equal.
    QVERIFY(!UploadFilesToCloudArg().__isset.extraParam);
    QVERIFY(!OpenVirtualCloudDiskArg().__isset.entryIdentifier);
    QVERIFY(!OpenVirtualCloudDiskArg().__isset.extraParam);
}

// The column valid tells whether read should succeed. entryIdentifierRead matters only for open
// records that do; the upload rows just fill it with false.
void TestCloudRecords::readRequiresRequiredFields_data()
{
    QTest::addColumn<bool>("openRecord");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("entryIdentifierRead");

    QTest::newRow("upload, every field") << false << crafted(uploadLayout) << true << false;
    QTest::newRow("upload without uploadFrom") << false << crafted(without(uploadLayout, 6)) << false << false;
    // The reader skips a field whose type isn't the defined one, so srcFiles counts as missing and
    // the read fails at the end of the struct.
    QTest::newRow("upload, srcFiles not a list")
        << false << crafted(retyped(uploadLayout, 3, TType::T_I32)) << false << false;
    // Number 9 is in neither record. The reader has to step over exactly its four bytes to find
    // the stop mark behind it.
    QTest::newRow("upload, unknown field skipped")
        << false << crafted(KWireLayout(uploadLayout) << KWireField{9, TType::T_I32}) << true << false;
    QTest::newRow("open, every field") << true << crafted(openLayout) << true << true;
    // This field may be absent: the read succeeds and only its flag stays off.
    QTest::newRow("open without entryIdentifier") << true << crafted(without(openLayout, 6)) << true << false;
    QTest::newRow("open without cloudPath") << true << crafted(without(openLayout, 4)) << false << false;
}

void TestCloudRecords::readRequiresRequiredFields()
{
    QFETCH(bool, openRecord);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(bool, entryIdentifierRead);

    try {
        if (openRecord) {
            const auto open = KBinaryStream(bytes).read<OpenVirtualCloudDiskArg>();
            QCOMPARE(open.__isset.entryIdentifier, entryIdentifierRead);
            QCOMPARE(open.cloudPath, std::string("v"));
            QCOMPARE(open.createWhenNoExists, false);
        } else {
            const auto upload = KBinaryStream(bytes).read<UploadFilesToCloudArg>();
            QCOMPARE(upload.srcFiles, std::vector<std::string>{"v"});
            QCOMPARE(upload.extraParam, (std::map<std::string, std::string>{{"k", "v"}}));
        }
        // Reached when read has thrown nothing, which is wrong for the rows marked invalid.
        QVERIFY2(valid, "read accepted a record without a required field");
    } catch (const TProtocolException &e) {
        // For a valid row the exception itself is the failure. For the others the type matters as
        // well, and other exception types, such as a transport error from a stream that ends
        // early, are not caught here.
        QVERIFY2(!valid, e.what());
        QCOMPARE(e.getType(), TProtocolException::INVALID_DATA);
        QCOMPARE(e.what(), "TProtocolException: Invalid data");
    }
}

void TestCloudRecords::textForm_data()
{
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("expected");

    std::ostringstream fresh;
    fresh << OpenVirtualCloudDiskArg();
    // A stream prints a bool as a digit, hence 1 for true. Fields that were never set still
    // appear, with empty values.
    QTest::newRow("open, no setter called")
        << QString::fromStdString(fresh.str())
        << "OpenVirtualCloudDiskArg(userId=, openFrom=, fileId=, cloudPath=, createWhenNoExists=1, "
           "entryIdentifier=, extraParam={})";

    std::ostringstream filled;
    filled << filledUpload();
    // fromStdString decodes UTF-8, so ë is compared as one character. The list keeps its order
    // while the map comes out sorted.
    QTest::newRow("upload, filled, map in key order")
        << QString::fromStdString(filled.str())
        << QStringLiteral("UploadFilesToCloudArg(userId=alice, cloudPath=cloud/app/vantile, "
                          "srcFiles=[/home/zo\u00eb/deck.pptx, b.pptx], createWhenNoExists=0, "
                          "userData=/home/zo\u00eb/deck.pptx, uploadFrom=pictureppt, extraParam={a: 1, b: 2})");
}

void TestCloudRecords::textForm()
{
    QFETCH(QString, printed);
    QFETCH(QString, expected);
    QCOMPARE(printed, expected);
}

// Needs no display, as the records and the decoder process use no windows.
QTEST_GUILESS_MAIN(TestCloudRecords)
#include "tst_cloudrecords.moc"
