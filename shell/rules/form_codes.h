/*
 * Gives each form name one compile-time constant and derives from a code table's form the name of
 * its print-order dialog. The menu rows pass these constants to their screen commands, and the
 * name then travels as text in ControlAction::target, so changing a string here changes what the
 * menu asks to open. Being constexpr, the constants can stand in the constexpr menu table; being
 * inline, they are one definition however many files include the header. They are plain char
 * pointers, so == between two of them compares addresses: wrap one in QLatin1String or QString to
 * compare the text.
 */
#pragma once
// The form names of every screen and dialog of the three programs, each written here once. A form
// name is a screen's key in the menu rows (shell/rules/menu_entries.cpp), the screen registry and the
// access rights, and the object name of its window; every other file names it through these
// constants (a screen class keeps `static constexpr const char *formCode = forms::...`).
// scripts/check-layout.sh refuses a form name written as a literal anywhere else.
#include <QLatin1String>
#include <QString>

namespace rz::forms {

// The programs' own screens: sign-in, main menu, company, password, version upgrade, backup.
inline constexpr const char *login = "TFACAPMENU";
// Close to the sign-in form "TFACAPMENU" but a different key: this one contains "TFACF", the
// sign-in name does not.
inline constexpr const char *mainMenu = "TFACFMENU";
inline constexpr const char *company = "TFEMPRESA";
inline constexpr const char *passwordChange = "TALTERFPASS";
inline constexpr const char *versionUpgrade = "TGERFVERSAO";
// The target of the menu's Action::Backup row, not of an Action::Screen row; the separate backup
// program has its own "TBACKUPF001".
inline constexpr const char *databaseBackup = "TGERF003";

// The users and access rights program.
inline constexpr const char *usersMenu = "TCLBFMENUUTIL";
inline constexpr const char *users = "TCLBFUTIL001";
inline constexpr const char *grants = "TCLBFUTIL003";
inline constexpr const char *warehouseGrants = "TCLBFUTIL004";
inline constexpr const char *grantsListing = "TCLBFSPRUTIL";

// The backup and restore program.
inline constexpr const char *backupMenu = "TCLBFBACRESMENU";
inline constexpr const char *backup = "TBACKUPF001";
inline constexpr const char *restore = "TBACKUPF002";

// The club's tables: parameters, code tables, fees.
inline constexpr const char *memberParameters = "TFACF1000";
inline constexpr const char *categories = "TFACF1001";
inline constexpr const char *admissionModes = "TFACF1002";
inline constexpr const char *situations = "TFACF1003";
inline constexpr const char *countries = "TFACF1004";
inline constexpr const char *geographicAreas = "TFACF1005";
inline constexpr const char *districts = "TFACF1006";
inline constexpr const char *postalCodes = "TFACF1007";
inline constexpr const char *governingBodies = "TFACF1008";
inline constexpr const char *joiningFees = "TFACF1009";
// A name may be another name plus a suffix ("TFACF1009" and "TFACF1009D"), so match whole names,
// never prefixes.
inline constexpr const char *joiningFeeJustification = "TFACF1009D";
// Its menu row sets duesRecheck, as does the row of duesLaunch, so that the pending-dues notice is
// checked again once the screen closes.
inline constexpr const char *dues = "TFACF1010";
inline constexpr const char *duesJustification = "TFACF1010D";
// Numbered among the club's tables, yet its row is in the commercial menu (GesTab021) and is
// granted under "RerAre - Tabelas".
inline constexpr const char *customerDocumentTypes = "TFACF1014";

// The banks' tables.
inline constexpr const char *banks = "TFACF1011";
inline constexpr const char *accountKinds = "TFACF1011A";
inline constexpr const char *customerSettlementTypes = "TFACF1012";
// The club's menu reaches it by button only (BotTab012A), while the commercial menu has both an
// item and a button for it.
inline constexpr const char *supplierSettlementTypes = "TFACF1012A";
inline constexpr const char *movementTypes = "TFACF1013";

// The member file, its events, listings and jobs.
inline constexpr const char *memberFile = "TFACF1050";
// Has no menu row of its own: the menu opens memberFile, and actionOf never returns this name.
inline constexpr const char *memberFileView = "TFACFSOCIOS";
inline constexpr const char *memberFieldHistory = "TFACF1050A";
inline constexpr const char *memberConsultation = "TFACF1050C";
inline constexpr const char *memberJoiningFee = "TFACF1050E";
inline constexpr const char *situationChanges = "TFACF1050F";
inline constexpr const char *mandates = "TFACF1050G";
inline constexpr const char *memberCards = "TFACF1050H";
inline constexpr const char *suspensions = "TFACF1050S";
inline constexpr const char *resignation = "TFACF1050T";
inline constexpr const char *memberListing = "TFACF1051";
inline constexpr const char *accessCodes = "TFACF1052";
inline constexpr const char *suspendedReport = "TFACF1053";
inline constexpr const char *arrearsDeactivation = "TFACF1069";
inline constexpr const char *childrenAgeLimit = "TFACF1076";
inline constexpr const char *occasionalLimit = "TFACF1077";
inline constexpr const char *reactivation = "TFACF1078";

// The members' current accounts.
inline constexpr const char *memberAccountMaintenance = "TFACF1060";
inline constexpr const char *memberReceipts = "TFACF1062";
// The one name of this group without a menu row; the others are targets of the club's menu.
inline constexpr const char *penalties = "TFACF1062PEN";
inline constexpr const char *memberReceiptPrint = "TFACF1063";
inline constexpr const char *memberReceiptsJournal = "TFACF1064";
inline constexpr const char *duesLaunch = "TFACF1065";
inline constexpr const char *memberReceiptDeletion = "TFACF1066";
inline constexpr const char *billingJournal = "TFACF1067";
inline constexpr const char *duesNotification = "TFACF1068";
inline constexpr const char *memberAccountConsultation = "TFACF1070";
inline constexpr const char *memberStatements = "TFACF1071";
inline constexpr const char *memberAgeingAnalysis = "TFACF1072";
inline constexpr const char *memberAgeingMap = "TFACF1073";
inline constexpr const char *memberAccountTotals = "TFACF1074";
inline constexpr const char *memberAgeingRebuild = "TFACF1079";
inline constexpr const char *memberCollectionLetters = "TFACF1080";
inline constexpr const char *creditNotePrint = "TFACF1081";
// Numbered with the current accounts, but its row is in the reports menu (R02) and is checked by
// ReadSociosRelatorios.
inline constexpr const char *valueMovements = "TFACF1082";

// The commercial tables: parameters, code tables, customers, suppliers, articles.
inline constexpr const char *commercialParameters = "TFACF000";
inline constexpr const char *merchandiseDiscounts = "TFACF002";
inline constexpr const char *vatRates = "TFACF003";
// Not a part of vatRates in spite of the shared "TFACF003": each has its own menu row and its own
// grant.
inline constexpr const char *paymentConditions = "TFACF003A";
inline constexpr const char *articleFamilies = "TFACF011";
inline constexpr const char *articleSubfamilies = "TFACF012";
inline constexpr const char *customerClasses = "TFACF013";
inline constexpr const char *supplierClasses = "TFACF014";
inline constexpr const char *articleClasses = "TFACF015";
inline constexpr const char *shippingMethods = "TFACF017";
inline constexpr const char *vehicles = "TFACF020";
inline constexpr const char *customers = "TFACF032";
inline constexpr const char *documentArchive = "TFACF032A";
inline constexpr const char *customerAuditList = "TFACF032B";
inline constexpr const char *suppliers = "TFACF033";
inline constexpr const char *supplierAuditList = "TFACF033B";
inline constexpr const char *articles = "TFACF035";
inline constexpr const char *supplyConditions = "TFACF035F";
// The suffix is text, not a number, so code must not expect digits after "TFACF". printOrderOf
// would still only widen the prefix.
inline constexpr const char *supplierDiscounts = "TFACF035DESCFRN";
inline constexpr const char *deliveryPlaces = "TFACF036";
inline constexpr const char *loadingPlaces = "TFACF037";
inline constexpr const char *treasuryEntities = "TFACF041";

// Sales.
inline constexpr const char *salesDocuments = "TFACF101";
inline constexpr const char *salesDocumentPicker = "TFACF101DOCUM";
inline constexpr const char *deliveryNotes = "TFACF103";
inline constexpr const char *deliveryNotePicker = "TFACF103DOCUM";
inline constexpr const char *notices = "TFACF104";
inline constexpr const char *noticePicker = "TFACF104DOCUM";
inline constexpr const char *batchIssue = "TFACF120";
inline constexpr const char *salesJournal = "TFACF200";
inline constexpr const char *salesNewYear = "TFACF905";
// Its row hangs directly under MenuGestCom and names no button, so this screen is reached from the
// menu and not from a notebook page.
inline constexpr const char *saftExport = "TFACF920";

// Customers' and suppliers' current accounts.
inline constexpr const char *customerParameters = "TGTSF000";
inline constexpr const char *supplierParameters = "TGTSF003";
// Shares its grant with customerDocumentTypes: a user has both document-type tables or neither
// from the commercial menu.
inline constexpr const char *supplierDocumentTypes = "TGTSF004";
inline constexpr const char *customerRegister = "TGTSF010";
inline constexpr const char *customerReceipts = "TGTSF012";
inline constexpr const char *customerReceiptDeletion = "TGTSF013";
inline constexpr const char *customerReceiptIssue = "TGTSF014";
inline constexpr const char *customerReceiptsJournal = "TGTSF015";
inline constexpr const char *customerCollectionLetters = "TGTSF018";
inline constexpr const char *customerConsultation = "TGTSF031";
inline constexpr const char *allCustomers = "TGTSF032";
inline constexpr const char *customerStatements = "TGTSF041";
inline constexpr const char *customerAgeingAnalysis = "TGTSF043";
inline constexpr const char *customerAgeingMap = "TGTSF045";
inline constexpr const char *depositLists = "TGTSF047";
inline constexpr const char *supplierRegister = "TGTSF050";
inline constexpr const char *supplierAdvices = "TGTSF051";
// The two names with a letter after "TGTSF051" have no menu row; the row for payments targets
// supplierAdvices.
inline constexpr const char *adviceIrs = "TGTSF051A";
inline constexpr const char *adviceObservations = "TGTSF051B";
inline constexpr const char *adviceDeletion = "TGTSF052";
inline constexpr const char *supplierConsultation = "TGTSF053";
inline constexpr const char *adviceIssue = "TGTSF055";
inline constexpr const char *paymentsJournal = "TGTSF057";
inline constexpr const char *irsMap = "TGTSF057A";
inline constexpr const char *issuedCheques = "TGTSF058";
inline constexpr const char *supplierStatements = "TGTSF071";
inline constexpr const char *supplierAgeingAnalysis = "TGTSF073";
inline constexpr const char *supplierAgeingMap = "TGTSF075";
inline constexpr const char *chequeIssue = "TGTSF077";
// Its menu row depends on a grant of the customers' chapter alone, although the row stands beside
// both the customers' and the suppliers' submenus.
inline constexpr const char *partyAgeingUpdate = "TGTSF900";
inline constexpr const char *newYearOpening = "TGTSF902";

// Advances.
inline constexpr const char *customerAdvanceIssue = "TGTSF023";
inline constexpr const char *customerAdvances = "TGTSF024";
inline constexpr const char *customerAdvanceDeletion = "TGTSF025";
inline constexpr const char *customerConciliation = "TGTSF027";
inline constexpr const char *supplierAdvances = "TGTSF060";
inline constexpr const char *supplierAdvanceIssue = "TGTSF061";
inline constexpr const char *supplierAdvanceDeletion = "TGTSF063";
inline constexpr const char *supplierConciliation = "TGTSF064";
inline constexpr const char *supplierConciliationIrs = "TGTSF064A";

// The banks.
inline constexpr const char *treasuryParameters = "TGTSF300";
inline constexpr const char *bankMovements = "TGTSF303";
// The menu opens bankMovements; this longer name is a separate key without a row.
inline constexpr const char *heldSeries = "TGTSF303CAT";
inline constexpr const char *accountStatement = "TGTSF304";
inline constexpr const char *depositSlip = "TGTSF304DEP";
inline constexpr const char *reconciliation = "TGTSF305";
inline constexpr const char *valueDate = "TGTSF305A";
inline constexpr const char *heldMovements = "TGTSF306";
inline constexpr const char *heldDeposit = "TGTSF306B";
inline constexpr const char *bankPosition = "TGTSF309";

// The print-order dialog of a code table, named after the table's form ("TFACF1001" -> "TFACFSPR1001").
inline QString printOrderOf(const QString &tableForm)
{
    // Works on a copy, because replace() changes the string it is called on. Every "TFACF" is
    // replaced, matching case, and a name without it comes back unchanged: "TGTSF004" stays
    // "TGTSF004". Apply it once only, since the result still contains "TFACF": a second pass would
    // turn "TFACFSPR1001" into "TFACFSPRSPR1001".
    return QString(tableForm).replace(QLatin1String("TFACF"), QLatin1String("TFACFSPR"));
}

} // namespace rz::forms
