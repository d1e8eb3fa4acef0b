/*
 * Registers the UI component classes under the names scene files use; each string here matches its
 * class name.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/UiText.h"

namespace derrape {

void RegisterUiTypes(ComponentRegistry& registry) {
  registry.Add<UiCanvas>("UiCanvas");
  registry.Add<UiImage>("UiImage");
  registry.Add<UiText>("UiText");
  registry.Add<Button>("Button");
  registry.Add<UiSelection>("UiSelection");
}

}  // namespace derrape
