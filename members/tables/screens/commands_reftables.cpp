#include "commands.h"

#include "members/tables/screens/table_forms.h"
#include "shell/screens/command_registry.h"

#include <memory>

namespace rz::members {

namespace {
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
    reg(tableforms::categories, createCategoriesScreen);
    reg(tableforms::admissionModes, createAdmissionModesScreen);
    reg(tableforms::situations, createSituationsScreen);
    reg(tableforms::countries, createCountriesScreen);
    reg(tableforms::geographicAreas, createGeographicAreasScreen);
    reg(tableforms::districts, createDistrictsScreen);
    reg(tableforms::postalCodes, createPostalCodesScreen);
    reg(tableforms::governingBodies, createGoverningBodiesScreen);
    reg(tableforms::documentTypes, createDocumentTypesScreen);
}

} // namespace rz::members
