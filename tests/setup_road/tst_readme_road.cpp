// README.md's "Setting up a new club" as one road, by keys alone: from an empty installation to
// the month's backup and restore, each step the screens the README names in its order, each screen
// opened from the main menu by its keys and its values typed as one burst (readme_road.h). The
// steps share the databases and run in order; a step that fails leaves the later ones failing too.
#include <QApplication>
#include <QTest>

#include "readme_road.h"
#include "shell/screens/main_menu.h"
#include "tests/support/amounts_off_scale.h"
#include "tests/support/program_screens.h"
#include "tests/support/real_boxes.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"


using namespace rz;

class TstReadmeRoad : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::UnscriptedMessages> boxes;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, test::road::kRoadDay);
        boxes = std::make_unique<test::UnscriptedMessages>();
        test::registerProgramScreens();
    }
    void cleanupTestCase()
    {
        test::road::closeMainMenu();
        boxes.reset();
        dbs.reset();
    }

    void companyAndSignIn() { test::road::walkCompanyAndSignIn(); }
    void memberTables() { test::road::walkMemberTables(); }
    void fees() { test::road::walkFees(); }
    void memberParameters() { test::road::walkMemberParameters(); }
    void banks() { test::road::walkBanks(); }
    void commercialParameters() { test::road::walkCommercialParameters(); }
    void receiptTypes() { test::road::walkReceiptTypes(); }
    void treasuryParameters() { test::road::walkTreasuryParameters(); }
    void partyAndArticleTables() { test::road::walkPartyAndArticleTables(); }
    void customers() { test::road::walkCustomers(); }
    void suppliers() { test::road::walkSuppliers(); }
    void articles() { test::road::walkArticles(); }
    void documentTypes() { test::road::walkDocumentTypes(); }
    void paymentTypes() { test::road::walkPaymentTypes(); }
    void customerAccountParameters() { test::road::walkCustomerAccountParameters(); }
    void supplierAccountParameters() { test::road::walkSupplierAccountParameters(); }
    void customerReceiptTypes() { test::road::walkCustomerReceiptTypes(); }
    void memberAdmitted() { test::road::walkMemberAdmitted(); }
    void duesLaunch() { test::road::walkDuesLaunch(); }
    void memberReceipt() { test::road::walkMemberReceipt(); }
    void stockTables() { test::road::walkStockTables(); }
    void stockParameters() { test::road::walkStockParameters(); }
    void warehouseGrant() { test::road::walkWarehouseGrant(); }
    void invoice() { test::road::walkInvoice(); }
    void creditNote() { test::road::walkCreditNote(); }
    void deliveryNote() { test::road::walkDeliveryNote(); }
    void customerReceipts() { test::road::walkCustomerReceipts(); }
    void customerAdvance() { test::road::walkCustomerAdvance(); }
    void supplierDocument() { test::road::walkSupplierDocument(); }
    void supplierAdvice() { test::road::walkSupplierAdvice(); }
    void debitNotice() { test::road::walkDebitNotice(); }
    void reconciliation() { test::road::walkReconciliation(); }
    void memberBillingJournal() { test::road::walkMemberBillingJournal(); }
    void memberReceiptsJournal() { test::road::walkMemberReceiptsJournal(); }
    void salesJournal() { test::road::walkSalesJournal(); }
    void saft() { test::road::walkSaft(); }
    // After the month's work every stored amount is at its column's scale.
    void amountsAtTheirScale()
    {
        const QStringList off = test::amountsOffScale();
        QVERIFY2(off.isEmpty(), test::offScaleReport(off).constData());
    }
    void backupAndRestore() { test::road::walkBackupAndRestore(); }
};

RZ_TEST_MAIN(tst_readme_road, TstReadmeRoad)
#include "tst_readme_road.moc"
