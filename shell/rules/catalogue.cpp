#include "catalogue.h"

namespace rz::rights {

void seedCatalogue(const QString &) {}

} // namespace rz::rights
