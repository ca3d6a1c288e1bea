// The shared party-number field: Insert runs the search by number and Ctrl+Insert the one by
// name (also when the screen has an Insert shortcut of its own), the chosen number goes into the
// field and back to the screen, a cancelled search or a read-only field changes nothing, and a
// typed number is named (customers, suppliers and members) or found missing.
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "commercial/tables/screens/party_search.h"
#include "common/tables/screens/party_number_field.h"
#include "members/accounts/screens/documents/member_number_field.h"
#include "platform/core/db.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using tables::PartyNumberField;

namespace {

using rz::test::run;

} // namespace

class TstPartyNumberField : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
    QStringList reads;   // the reads the searches ran
    int answer = 0;      // the number the next search chooses (0: cancelled)

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (7, 'Cliente Sete', 'C7', 1)");
        run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (4, 'Fornecedor Quatro', 'F4', 1)");
        run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (12, 'Sócio Doze')");
    }
    void init()
    {
        msgs = std::make_unique<test::ScriptedMessages>();
        reads.clear();
        tables::refLookupAnswer = [this](const QString &sql) -> std::optional<QVariantMap> {
            reads << sql;
            if (answer == 0)
                return std::nullopt;
            return QVariantMap{{QStringLiteral("CODIGO"), answer}};
        };
    }
    void cleanup()
    {
        tables::refLookupAnswer = nullptr;
        msgs.reset();
    }

    void keysRunTheTwoSearches()
    {
        QWidget w;
        auto *lay = new QVBoxLayout(&w);
        auto *field = new QLineEdit(&w);
        auto *other = new QLineEdit(&w);
        lay->addWidget(field);
        lay->addWidget(other);
        // The screen's own Insert shortcut must not take the key from the field.
        int shortcutRuns = 0;
        auto *insert = new QAction(&w);
        insert->setShortcut(QKeySequence(Qt::Key_Insert));
        w.addAction(insert);
        connect(insert, &QAction::triggered, this, [&] { ++shortcutRuns; });
        QList<QPair<PartyNumberField::Search, int>> chosen;
        commercial::addPartySearches(field, commercial::PartyKind::Customer,
                                     [&](commercial::PartySearch how, int n) { chosen.append({how, n}); });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        field->setFocus();

        answer = 7;
        QTest::keyClick(field, Qt::Key_Insert);
        QCOMPARE(field->text(), QStringLiteral("7"));
        QVERIFY(reads.last().contains(QLatin1String("FROM CLIENTES ORDER BY CODIGO")));
        field->clear();
        QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("7"));
        QVERIFY(reads.last().contains(QLatin1String("FROM CLIENTES ORDER BY NOME")));
        QCOMPARE(chosen, (QList<QPair<PartyNumberField::Search, int>>{{PartyNumberField::Search::Simple, 7},
                                                                      {PartyNumberField::Search::Alphabetical, 7}}));
        QCOMPARE(shortcutRuns, 0);
        // The pop-up menu offers the same two searches.
        QVERIFY(field->findChild<QAction *>(QStringLiteral("ProcuraSimples")));
        QVERIFY(field->findChild<QAction *>(QStringLiteral("ProcuraAlfabetica")));

        // A cancelled search leaves the field as it was; a read-only field runs none.
        answer = 0;
        field->setText(QStringLiteral("3"));
        QTest::keyClick(field, Qt::Key_Insert);
        QCOMPARE(field->text(), QStringLiteral("3"));
        answer = 7;
        field->setReadOnly(true);
        const int before = int(reads.size());
        QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(int(reads.size()), before);
        QCOMPARE(field->text(), QStringLiteral("3"));
        QCOMPARE(chosen.size(), 2);
    }

    void typedNumberFoundOrNot_data()
    {
        QTest::addColumn<int>("kind");   // 0 customer, 1 supplier, 2 member
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");   // empty: not found
        QTest::newRow("customer") << 0 << "7" << "Cliente Sete";
        QTest::newRow("customer, spaces") << 0 << " 7 " << "Cliente Sete";
        QTest::newRow("customer unknown") << 0 << "8" << "";
        QTest::newRow("supplier") << 1 << "4" << "Fornecedor Quatro";
        QTest::newRow("supplier is no customer") << 0 << "4" << "";
        QTest::newRow("member") << 2 << "12" << "Sócio Doze";
        QTest::newRow("member unknown") << 2 << "7" << "";
        QTest::newRow("not a number") << 0 << "7a" << "";
        QTest::newRow("empty") << 1 << "" << "";
    }
    void typedNumberFoundOrNot()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QLineEdit field;
        if (kind == 2)
            members::accounts::addMemberSearches(&field, {});
        else
            commercial::addPartySearches(&field, kind == 0 ? commercial::PartyKind::Customer : commercial::PartyKind::Supplier, {});
        field.setText(typed);
        const std::optional<QString> found = PartyNumberField::of(&field)->typedName();
        QCOMPARE(found.has_value(), !name.isEmpty());
        if (found)
            QCOMPARE(*found, name);
    }
};

RZ_TEST_MAIN(tst_party_number_field, TstPartyNumberField)
#include "tst_party_number_field.moc"
