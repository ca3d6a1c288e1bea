#pragma once
// The question before a sales line is saved, one for the three line grids (sales documents,
// delivery notes, notices): "GRAVAÇÃO !!! Confirma ?" answered Sim by default (the user asked to
// save: an Enter typed ahead saves), and a line not saved says so.
#include <QCoreApplication>

class QWidget;

namespace rz::commercial::sales {

class LineSaveQuestion {
    Q_DECLARE_TR_FUNCTIONS(LineSaveQuestion)
public:
    // True when the line is to be saved; answered Não, the user is told the line was not saved.
    static bool confirm(QWidget *parent);
    static QString question();      // "GRAVAÇÃO !!! Confirma ?"
    static QString notSaved();      // the line stays as typed, not saved
};

} // namespace rz::commercial::sales
