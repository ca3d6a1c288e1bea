// The main menu's menu bars and notebook pages, built from the menu's rows (shell/rules/menu_entries.h):
// each item and button runs its command through the screen.
#include "main_menu_tree.h"
#include "main_menu.h"
#include "main_menu_parts.h"

#include "database_backup.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/ui/messages.h"
#include "shell/rules/catalogue.h"
#include "shell/rules/menu_entries.h"
#include "shell/rules/menu_session.h"
#include "shell/screens/command_registry.h"

#include "shell/screens/password_change.h"
#include "shell/screens/version_upgrade.h"

#include "platform/ui/desktop.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <vector>


namespace rz::shell {

using namespace mainmenu;

// Only a reference is kept, so the screen must outlive the builder. What it builds lands in the
// screen's own members, private ones included, which it reaches as a friend.
MainMenuTree::MainMenuTree(MainMenuScreen &screen) : s_(screen) {}

// Goes through the rows once, in order, and hangs each on the container its menu field names: one
// of the two bars, or a menu made by an earlier row. A parent row must therefore come before its
// children.
void MainMenuTree::buildMenus()
{
    s_.MenuRudezo = new QMenuBar(&s_);
    s_.MenuRudezo->setObjectName(QLatin1String(menu::kClubBar));
    // Where the platform has a global menu bar, Qt would move this one out of the window; switched
    // off, both bars stay ordinary widgets of the screen.
    s_.MenuRudezo->setNativeMenuBar(false);
    s_.MenuGestCom = new QMenuBar(&s_);
    s_.MenuGestCom->setObjectName(QLatin1String(menu::kCommercialBar));
    s_.MenuGestCom->setNativeMenuBar(false);
    const QHash<QString, QMenuBar *> bars = {{QLatin1String(menu::kClubBar), s_.MenuRudezo}, {QLatin1String(menu::kCommercialBar), s_.MenuGestCom}};
    QHash<QString, QMenu *> menus;
    QList<QMenu *> topMenus;
    QSet<QMenu *> filled;
    // One string serves as object name, key in items_ and argument of runCommand. The lambda
    // outlives this function, so it captures the screen pointer and the name by value; the screen
    // as context object ends the connection with it.
    const auto addItem = [this](const QString &name, QAction *a) {
        a->setObjectName(name);
        s_.items_.insert(name, a);
        QObject::connect(a, &QAction::triggered, &s_, [s = &s_, name] { s->runCommand(name); });
    };
    for (const menu::MenuEntry &e : menu::menuEntries()) {
        const QString name = u(e.key);
        QMenuBar *bar = bars.value(u(e.menu));
        QMenu *in = menus.value(u(e.menu));
        // Directly on a bar only isMenu() is asked, so any other kind of row placed there becomes
        // a command item.
        if (bar) {
            if (e.isMenu()) {
                QMenu *m = bar->addMenu(u(e.caption));
                m->setObjectName(name);
                m->setToolTipsVisible(true);
                menus.insert(name, m);
                topMenus << m;
            } else {
                addItem(name, bar->addAction(u(e.caption)));   // a command right on the bar
            }
            continue;
        }
        // A row whose parent is neither a bar nor a menu already created is left out without a
        // message.
        if (!in)
            continue;
        // Any child row counts as content, even a separator or a heading, and keeps the top menu
        // enabled in the last loop.
        filled.insert(in);
        if (e.isSeparator()) {
            in->addSeparator();
        } else if (e.isMenu()) {
            QMenu *sub = in->addMenu(u(e.caption));
            sub->setObjectName(name);
            sub->setToolTipsVisible(true);
            menus.insert(name, sub);
        } else if (e.isHeading()) {
            // A heading is a disabled bold line. It bypasses addItem, so it has no command and no
            // place in items_; its object name is the row's key without the first character.
            QAction *h = in->addAction(u(e.caption));
            h->setObjectName(name.mid(1));
            h->setEnabled(false);
            QFont f = h->font();
            f.setBold(true);
            h->setFont(f);
        } else {
            QAction *a = in->addAction(u(e.caption));
            // This looks at the first character, so a caption must be an empty string and not a
            // null pointer. The hidden item still goes through addItem and can be found by name in
            // items_.
            if (!*e.caption)
                a->setVisible(false);   // an item without caption and without command
            addItem(name, a);
        }
    }
    // Only menus sitting on a bar are looked at; a submenu without rows stays enabled.
    for (QMenu *m : std::as_const(topMenus))
        if (!filled.contains(m))
            m->menuAction()->setEnabled(false);   // present, nothing in it yet
}

// Both notebooks come from the same lambda: a page becomes a scrolling tab, a group a grid of two
// columns, a button name a push button that runs its command.
void MainMenuTree::buildNotebooks()
{
    const auto build = [this](QTabWidget *nb, const std::vector<menu::NotebookPage> &pages) {
        for (const menu::NotebookPage &page : pages) {
            auto *scroll = new QScrollArea(nb);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            // The content is resized to the width of the page, and the buttons can shrink with it,
            // so only vertical scrolling is needed.
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto *content = new QWidget(scroll);
            auto *lay = new QVBoxLayout(content);
            lay->setContentsMargins(8, 8, 8, 8);
            lay->setSpacing(8);
            if (page.groups.empty()) {
                auto *none = new QLabel(u("Sem opções disponíveis."), content);
                none->setEnabled(false);
                lay->addWidget(none);
            }
            for (const menu::ButtonGroup &g : page.groups) {
                QWidget *box = content;
                QGridLayout *grid = nullptr;
                // A group without title gets a plain widget without margins in place of the framed
                // box; box is the parent of the buttons in both cases.
                if (*g.title) {
                    auto *gb = new QGroupBox(u(g.title), content);
                    box = gb;
                    grid = new QGridLayout(gb);
                    lay->addWidget(gb);
                } else {
                    auto *w = new QWidget(content);
                    box = w;
                    grid = new QGridLayout(w);
                    grid->setContentsMargins(0, 0, 0, 0);
                    lay->addWidget(w);
                }
                grid->setHorizontalSpacing(6);
                grid->setVerticalSpacing(4);
                int i = 0;
                for (const char *b : g.buttons) {
                    const QString name = u(b);
                    // A name without a menu row gives null; the button then shows its own name as
                    // caption and is still connected to runCommand.
                    const menu::MenuEntry *entry = menu::entryOfButton(name);
                    auto *pb = new QPushButton(entry ? u(entry->buttonCaption) : name, box);
                    pb->setObjectName(name);
                    // In a dialog, push buttons are auto-default, and Enter could otherwise start
                    // a command.
                    pb->setAutoDefault(false);
                    pb->setMinimumHeight(28);
                    pb->setMinimumWidth(60);
                    // With the width hint ignored, a long caption cannot widen its column; the
                    // equal stretches below then share the width evenly, down to the minimum of
                    // 60.
                    pb->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
                    pb->setCursor(Qt::PointingHandCursor);
                    pb->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 8px; }"));
                    s_.buttons_.insert(name, pb);
                    QObject::connect(pb, &QPushButton::clicked, &s_, [s = &s_, name] { s->runCommand(name); });
                    // The classification buttons show the captions chosen in the commercial parameters.
                    QLabel **design = name == QLatin1String("BotGes016")   ? &s_.Label_ClasCliDesign
                                      : name == QLatin1String("BotGes017") ? &s_.Label_ClasFrnDesign
                                      : name == QLatin1String("BotGes018") ? &s_.Label_ClasArtgDesign
                                                                           : nullptr;
                    // design points at the screen's own label pointer, so the assignment through
                    // it sets that member. Button and label share one cell, which takes the
                    // button's place in the grid; the label is still without text here.
                    if (design) {
                        auto *cell = new QWidget(box);
                        auto *cl = new QHBoxLayout(cell);
                        cl->setContentsMargins(0, 0, 0, 0);
                        cl->addWidget(pb, 1);
                        *design = new QLabel(cell);
                        (*design)->setObjectName(name == QLatin1String("BotGes016")   ? QStringLiteral("Label_ClasCliDesign")
                                                 : name == QLatin1String("BotGes017") ? QStringLiteral("Label_ClasFrnDesign")
                                                                                      : QStringLiteral("Label_ClasArtgDesign"));
                        (*design)->setStyleSheet(QStringLiteral("color: rgb(0,64,128); font-style: italic;"));
                        cl->addWidget(*design);
                        grid->addWidget(cell, i / 2, i % 2);
                    } else {
                        // Fills row by row from the index within the group: the fifth button has i
                        // = 4 and goes to row 2, column 0.
                        grid->addWidget(pb, i / 2, i % 2);
                    }
                    ++i;
                }
                // Both columns get a stretch even when a group has a single button, which then
                // takes the left half and not the full width.
                grid->setColumnStretch(0, 1);
                grid->setColumnStretch(1, 1);
            }
            lay->addStretch(1);
            // The layout has to be on the content before setWidget, or the scroll area would not
            // show it; the scroll area then owns the content.
            scroll->setWidget(content);
            nb->addTab(scroll, u(page.title));
        }
    };
    s_.NB = new QTabWidget(&s_);
    s_.NB->setObjectName(QStringLiteral("NB"));
    build(s_.NB, menu::clubPages());
    s_.NBRerAre = new QTabWidget(&s_);
    s_.NBRerAre->setObjectName(QStringLiteral("NBRerAre"));
    // Both notebooks register in the same buttons_ table, so a button name must be unique across
    // them: a second insert would replace the first entry.
    build(s_.NBRerAre, menu::commercialPages());
}

} // namespace rz::shell
