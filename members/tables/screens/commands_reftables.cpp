/*
 * Ties each code-table form code to the function that creates its screen. A screen is built anew
 * at each opening and destroyed once its dialog closes.
 */
#include "commands.h"

#include "members/tables/screens/table_forms.h"
#include "shell/screens/command_registry.h"
#include "shell/rules/form_codes.h"

#include <memory>

namespace rz::members {

namespace {
// The factory is captured by value because the handler runs long after this call has returned. Its
// result must convert to a QDialog pointer, which then owns the screen.
template <typename Factory>
void reg(const char *form, Factory make)
{
    rz::shell::registerScreen(QString::fromLatin1(form), [make](QWidget *parent) {
        std::unique_ptr<QDialog> screen(make(parent));
        screen->exec();
    });
}
} // namespace

void registerRefTableCommands()
{
    reg(forms::categories, createCategoriesScreen);
    reg(forms::admissionModes, createAdmissionModesScreen);
    reg(forms::situations, createSituationsScreen);
    reg(forms::countries, createCountriesScreen);
    reg(forms::geographicAreas, createGeographicAreasScreen);
    reg(forms::districts, createDistrictsScreen);
    reg(forms::postalCodes, createPostalCodesScreen);
    reg(forms::governingBodies, createGoverningBodiesScreen);
    reg(forms::customerDocumentTypes, createDocumentTypesScreen);
}

} // namespace rz::members
