#pragma once
// A label of the pause menu: its UIMover slides it in when the game pauses ("OnPauseGame") and
// out when it resumes ("OnResumeGame"), with the buttons it names.
#include <string_view>

#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;

class EtiquetaPausa : public Component {
 public:
  void Message(std::string_view name) override;
  static void Describe(TypeBuilder<EtiquetaPausa>&) {}
};

}  // namespace derrape
