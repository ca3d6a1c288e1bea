#pragma once
// The line writer of the SAF-T (PT) audit file: windows-1252 bytes, CR LF line ends, the text and
// number forms of the file, written as it goes (nothing but the current buffer is kept), into a
// ".txt" file and its ".XML" twin that both replace their earlier versions only once complete.
// A file of a busy year holds millions of elements: they are escaped, encoded and formatted
// straight into the one buffer both files are written from, with no text built on the way.
//
// The pair is switched so that a run stopped at any moment leaves one whole pair, the earlier or
// the new one: both files are first written complete beside their targets ("<base>.txt.saft-part",
// "<base>.XML.saft-part"), then a journal "<base>.saft-switch" records that the switch is due,
// the two files are renamed over their targets and the journal is removed. Whatever a stopped
// run left is finished by `finishInterruptedSwitches` before the next run writes (and when the
// export screen opens): a journalled switch is completed, a part without a journal is dropped.
// A dropped part loses its name at once and its space once a thread has closed it, so that a
// stop never waits for the system to free gigabytes and a crash leaves no name behind.
//
// The disk is never waited for on the caller's thread: the buffer, once full, is handed to a
// thread of the writer's own (`files::WriteBehind`) that writes it while the next one fills, and
// the copy of a section set aside, the flush to disk and the switch run there too. While the
// thread is behind by a few buffers (a busy disk), or while the caller waits for its end, the
// caller is asked `waiting`, and so keeps the screen turning and hears "Parar".
#include <QByteArray>
#include <QDate>
#include <QSaveFile>
#include <QString>
#include <QStringView>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/write_behind.h"

namespace rz::commercial::saft {

// The value as element text: "&", "<" and ">" escaped; characters windows-1252 lacks, and the
// carriage return (which a reader would take as a line end), become character references;
// control characters XML does not allow become blanks.
QString escape(const QString &text);
// The names' cleaning: "&" becomes "e", "<" and ">" are removed.
QString clean(const QString &text);
// The characters of a text as the schema's lengths count them: a surrogate pair is one.
qsizetype characters(QStringView text);
// At most n characters (the schema's maximum lengths), never half a surrogate pair.
QString fit(const QString &text, int n);
// The value, or `fallback` when it is empty or only blanks.
QString orElse(const QString &text, const QString &fallback);
// The two lines of an address as one text: joined by ", " when both have text, the blanks where
// they meet dropped ("Rua do Mercado, 12 " and "Apartado 7" give "Rua do Mercado, 12, Apartado 7"),
// by what they carry when one of them already ends or starts with a comma. The text's own start
// and end stay as stored; a line of blanks only is left out.
QString addressLines(const QString &first, const QString &second);

// Exactly two decimals, the decimal the value stands for rounded half away from zero: 23.00.
QString twoDecimals(double v);
// 2010-03-05.
QString dateForm(const QDate &d);

// Texts into a character buffer with room for kMaxBytesPerUnit bytes a unit of the text (a
// character reference "&#65533;"; a pair of units takes at most "&#1114111;"): the end of what was
// written. cp1252Chars: the windows-1252 bytes of a text already escaped (characters it lacks as
// character references); escapedChars: escape() and cp1252Chars() in one pass, the value as
// element text in windows-1252 bytes.
constexpr qsizetype kMaxBytesPerUnit = 8;
char *cp1252Chars(QStringView text, char *out);
char *escapedChars(QStringView text, char *out);

// The number forms into a character buffer (at least kNumberChars long); the count written.
// The longest is a double in plain notation: 309 digits before the point, or the 15 of the
// smallest after 323 zeros.
constexpr int kNumberChars = 360;
// Shortest decimal text of up to 15 significant digits, never in exponent form: 12.5, 100, 0.00001.
int generalChars(double v, char *out);
// An amount held in four-decimal units (12.5 is 125000) as decimal text, exact: the shortest
// form with at least `minDecimals` decimals (125000 is 12.5; 230000 with two decimals 23.00).
int unitsChars(qint64 units, int minDecimals, char *out);
// twoDecimals() and dateForm() above.
int twoDecimalsChars(double v, char *out);
int dateChars(const QDate &d, char *out);

// The steps of the switch, in their order.
enum class SwitchStep { PartsWritten, JournalWritten, TextSwitched, XmlSwitched };

// Completes or undoes what an interrupted run left in `folder` (see above). Empty when the folder
// holds no unfinished switch any more, else the system's message of what failed.
QString finishInterruptedSwitches(const QString &folder);

class Writer {
public:
    Writer() = default;
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;
    ~Writer();
    // Opens "<base>.txt" and "<base>.XML" for writing (each into its part file). False with
    // errorString() when either cannot be opened. While the writes are behind by a few buffers
    // the lines wait, asking `waiting` every few tens of milliseconds; true from it throws
    // rz::Stopped (the caller then cancels).
    bool open(const QString &basePath, const std::function<bool()> &waiting = {});
    // What the lines ask from now on while they wait: a writer filled on another thread than the
    // one that opened it asks that thread's own question.
    void askWhileWaiting(const std::function<bool()> &waiting) { waiting_ = waiting; }
    // One line: the text followed by CR LF. The text must already be escaped.
    void line(const QString &text);
    // A line of plain ASCII that needs no escaping (fixed tags), followed by CR LF.
    void line(std::string_view ascii)
    {
        char *p = room(qsizetype(ascii.size()) + 2);
        std::memcpy(p, ascii.data(), ascii.size());
        std::memcpy(p + ascii.size(), "\r\n", 2);
        used_ += qsizetype(ascii.size()) + 2;
        flushIfFull();
    }
    void line(const char *ascii) { line(std::string_view(ascii)); }
    // Start tag + escaped value + end tag, as one line with the given indent (blanks) and
    // anything that follows the end tag.
    void element(int indent, const char *name, QStringView value, const char *after = "");
    void element(int indent, const char *name, const QString &value, const char *after = "")
    {
        element(indent, name, QStringView(value), after);
    }
    // The same for a value of plain ASCII that needs no escaping (numbers, dates, codes).
    void element(int indent, const char *name, std::string_view ascii, const char *after = "");
    // Numbers and dates in the file's forms.
    void generalElement(int indent, const char *name, double v);
    void unitsElement(int indent, const char *name, qint64 units, int minDecimals = 0);
    void twoDecimalsElement(int indent, const char *name, double v);
    void integerElement(int indent, const char *name, qint64 n);
    void dateElement(int indent, const char *name, const QDate &d);
    // A section of the file written before what precedes it is known (the sales documents,
    // whose totals the master files and the section's head carry): from beginAside() to
    // endAside() the lines go to a file of their own, unnamed in the folder; what is written
    // after endAside() precedes them, and appendAside() then adds them to both files (copied
    // behind the caller: the commit waits for the copy). False on a write error.
    bool beginAside();
    void endAside();
    void appendAside();
    // Writes out the buffer and switches both files (the ".txt" first); false on a write error.
    // A rename that fails once the journal is written leaves the journal: the next run (or the
    // export screen) completes the switch. While the disk takes the files (seconds for a busy
    // year) `waiting` is called every few tens of milliseconds; true from it stops the commit
    // before anything is switched: both parts are dropped and stopped() is true. The switch
    // itself is not stopped (`waiting` is still called while it runs).
    bool commit(const std::function<bool()> &waiting = {});
    bool stopped() const { return stopped_; }
    // Drops both temporary files at once (a thread gives their space back); the earlier files
    // stay as they were.
    void cancel();
    QString errorString() const { return error_; }

    // Tests: called after each step of the switch; a throw there leaves the folder as a run
    // killed at that point would (thrown again from commit()).
    static inline std::function<void(SwitchStep)> afterStep;
    // Tests: called on the writer's thread before each buffer it writes (a test holds it there
    // as a busy disk would); the buffer's size (tests make it small).
    static inline std::function<void()> beforeWrite;
    static inline qsizetype bufferBytes = 512 * 1024;

private:
    bool flush();
    void flushIfFull()
    {
        if (used_ >= flushAt_)
            flush();
    }
    // Room for n more bytes at the end of the buffer (handed over first when it lacks it): where
    // they go. The caller adds what it wrote to used_.
    char *room(qsizetype n)
    {
        if (used_ + n > buf_.size())
            makeRoom(n);
        return data_ + used_;
    }
    void makeRoom(qsizetype n);
    // The switch of the pair once both parts are durable; run on the writer's thread.
    QString switchPair();
    // Start tag, the value `put` writes at the pointer it is given (at most valueBytes bytes; it
    // returns the end of them), end tag, `after`, CR LF.
    template <typename Put>
    void tagged(int indent, const char *name, qsizetype valueBytes, const char *after, Put &&put);
    // The buffer is handed over once it holds this much (bufferBytes when opened); at most this
    // many buffers wait for the writer's thread.
    static constexpr int kQueued = 4;
    qsizetype flushAt_ = 0;
    void step(SwitchStep s) const
    {
        if (afterStep)
            afterStep(s);
    }
    QString base_;
    std::unique_ptr<QSaveFile> txt_, xml_;
    // The writer's thread, with descriptors of its own of both parts (closed there).
    std::unique_ptr<files::WriteBehind> behind_;
    int txtFd_ = -1, xmlFd_ = -1;
    std::function<bool()> waiting_;
    // The buffer being filled: its first used_ bytes are written, the rest is room.
    QByteArray buf_;
    char *data_ = nullptr;
    qsizetype used_ = 0;
    int aside_ = -1;          // the set-aside section's file (the writer's thread closes it)
    bool diverting_ = false;  // the buffer goes to it
    QString error_;
    bool failed_ = false;
    bool stopped_ = false;
};

} // namespace rz::commercial::saft
