#include "commands.h"

namespace rz::commercial {

void registerArticleCommands()
{
}

} // namespace rz::commercial
