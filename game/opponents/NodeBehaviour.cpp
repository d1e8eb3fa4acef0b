/*
 * Hands one node's waiting time and speed to a path, once, when the component starts.
 */
#include "game/opponents/NodeBehaviour.h"

#include "engine/core/FieldChecks.h"
#include "engine/core/Fields.h"
#include "engine/path/Path.h"

namespace derrape {

void NodeBehaviour::Describe(TypeBuilder<NodeBehaviour>& b) {
  b.Field("path", &NodeBehaviour::path);
  CheckedField(b, "node", &NodeBehaviour::node, AtLeast(0));
  CheckedField(b, "waitTime", &NodeBehaviour::waitTime, AtLeast(0.0f));
  b.Field("speed", &NodeBehaviour::speed);
}

void NodeBehaviour::Started() {
  if (!path) {
    avisos_.Report(*this, "NodeBehaviour", 0, "no path; the settings apply nowhere");
    return;
  }
  // The fields are read only here, so changing them afterwards registers nothing new with the
  // path.
  path->AddNodeSettings(PathNodeSettings{node, waitTime, speed});
}

}  // namespace derrape
