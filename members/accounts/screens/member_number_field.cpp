#include "member_number_field.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "members/tables/screens/reftableforms.h"

namespace rz::members::accounts {

namespace {

class InsertKey : public QObject {
public:
    InsertKey(QLineEdit *field, std::function<void(MemberSearch)> run) : QObject(field), run_(std::move(run)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Insert) {
            run_(static_cast<QKeyEvent *>(e)->modifiers() & Qt::ControlModifier ? MemberSearch::ByName : MemberSearch::ByNumber);
            return true;
        }
        return QObject::eventFilter(o, e);
    }
private:
    std::function<void(MemberSearch)> run_;
};

} // namespace

int searchMember(QLineEdit *field, MemberSearch how)
{
    const bool byName = how == MemberSearch::ByName;
    const QString title = QCoreApplication::translate("MemberNumberField", "Localizar");
    const QString number = QCoreApplication::translate("MemberNumberField", "Sócio Nº");
    const QString name = QCoreApplication::translate("MemberNumberField", "Nome do Sócio");
    QList<RefLookupColumn> cols{{QStringLiteral("CODIGO"), number}, {QStringLiteral("NOMESOCIO"), name}};
    if (byName)
        std::swap(cols[0], cols[1]);
    const auto row = refLookup(field->window(), title,
                               byName ? QStringLiteral("SELECT NOMESOCIO, CODIGO FROM CLB_SOCIOS ORDER BY NOMESOCIO, CODIGO")
                                      : QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS ORDER BY CODIGO"),
                               cols);
    return row ? row->value(QStringLiteral("CODIGO")).toInt() : 0;
}

void addMemberSearches(QLineEdit *field, std::function<void(MemberSearch, int)> chosen)
{
    auto run = [field, chosen](MemberSearch how) {
        const int socio = searchMember(field, how);
        if (socio > 0) {
            field->setText(QString::number(socio));
            chosen(how, socio);
        }
    };
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field, [field, run](const QPoint &at) {
        QMenu menu(field);
        QAction *simple = menu.addAction(QCoreApplication::translate("MemberNumberField", "Procura Simples"));
        QAction *alpha = menu.addAction(QCoreApplication::translate("MemberNumberField", "Procura Alfabética"));
        QAction *got = menu.exec(field->mapToGlobal(at));
        if (got == simple)
            run(MemberSearch::ByNumber);
        else if (got == alpha)
            run(MemberSearch::ByName);
    });
    field->installEventFilter(new InsertKey(field, run));
}

} // namespace rz::members::accounts
