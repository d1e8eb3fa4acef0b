#pragma once
// Turns scene files (and templates) into objects and components. Every problem is an error that
// names the file, the object path and the field.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace derrape {

class World;

struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SceneLoader final : public LoadContext {
 public:
  SceneLoader(World& world, std::string file);

  // Reads and parses a JSON file; SceneError with the position of a syntax error.
  static Json ReadFile(const std::string& path);
  // Parses JSON text; `file` names it in messages.
  static Json ParseText(const std::string& text, const std::string& file);

  // Builds a whole scene document ({"layers", "noCollide", "objects"}) at the top of the world.
  void Build(const Json& scene);
  // Builds one object description (and its children) under `parent`.
  Object& BuildObject(const Json& desc, Object* parent);
  // Builds a template under `parent` and applies overrides {"Type" | "Child/Path:Type": {...}}.
  Object& Instantiate(const Template& t, Object* parent, const Json& overrides);

  // LoadContext
  Object* FindObject(const std::string& path) override;
  const Picture* FindPicture(const std::string& name) override;
  const Template* FindTemplate(const std::string& name) override;
  std::string TypeName(std::type_index type) override;
  void Defer(std::function<void()> resolve) override;

 private:
  Object& MakeObject(const Json& desc, Object* parent, const std::string& path, int depth);
  void ApplyObjectValues(Object& o, const Json& desc, const std::string& path);
  void AddComponent(Object& o, const Json& desc, const std::string& path, std::size_t index);
  void ApplyFields(Component& c, const ComponentType& type, const Json& desc,
                   const std::string& where, bool skipReserved);
  void ApplyOverrides(Object& root, const Json& overrides, const std::string& path);
  void ResolveDeferred();
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const;

  World& world_;
  std::string file_;
  std::vector<Object*> built_;  // Top objects made by this loader (searched first).
  struct Pending {
    std::function<void()> resolve;
    std::string where;
  };
  std::vector<Pending> deferred_;
  std::string where_;  // Where the field being loaded sits, for deferred messages.
};

}  // namespace derrape
