#include <QTest>
class TstAdvicesScreens : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(TstAdvicesScreens)
#include "tst_advices_screens.moc"
