#include "game/level/MinimapaPista.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"

namespace derrape {

namespace {

// Sharper than the HUD's own pixels, so a big window does not blur the road.
constexpr float kResolucion = 2;

struct Lienzo {
  Vec2 min, max;
  // World to picture: x from the left edge, y down from the top edge.
  Vec2 operator()(Vec2 p) const { return Vec2(p.x - min.x, max.y - p.y); }
};

std::string Punto(Vec2 p) { return fmt::format("{:.2f},{:.2f}", p.x, p.y); }

// A path through `puntos`, closed when `cerrado`.
std::string Camino(const std::vector<Vec2>& puntos, bool cerrado) {
  std::string d;
  for (std::size_t i = 0; i < puntos.size(); ++i) d += (i ? " L" : "M") + Punto(puntos[i]);
  if (cerrado) d += " Z";
  return d;
}

// The road along `d`: a dark edge, then the tarmac.
std::string Carretera(const std::string& d, float ancho, const char* color) {
  return fmt::format(R"(<path d="{0}" fill="none" stroke="#101216" stroke-width="{1:.2f}" )"
                     R"(stroke-linejoin="round" stroke-linecap="round"/>)"
                     R"(<path d="{0}" fill="none" stroke="{2}" stroke-width="{3:.2f}" )"
                     R"(stroke-linejoin="round" stroke-linecap="round"/>)",
                     d, ancho + 1.6f, color, ancho);
}

}  // namespace

MedidasMinimapa MedirMinimapa(const TrackGeometry& g) {
  MedidasMinimapa m;
  const Vec2 mundo = glm::max(g.max - g.min, Vec2(1, 1));
  m.tamano = mundo * MedidasMinimapa::kUnidadesPorMundo;
  m.escala =
      std::min(MedidasMinimapa::kAnchoMax / m.tamano.x, MedidasMinimapa::kAltoMax / m.tamano.y);
  m.esquina = Vec2(MedidasMinimapa::kMargen / m.escala);
  m.despx = m.esquina.x - g.min.x * MedidasMinimapa::kUnidadesPorMundo;
  m.despy = m.esquina.y - g.min.y * MedidasMinimapa::kUnidadesPorMundo;
  return m;
}

std::string NombreMinimapa(const TrackLayout& layout) { return "minimapa_" + layout.name; }

std::string MinimapaSvg(const TrackLayout& layout, const TrackGeometry& g) {
  const MedidasMinimapa m = MedirMinimapa(g);
  const Lienzo a{g.min, g.max};
  const Vec2 mundo = g.max - g.min;
  const Vec2 pixeles = m.tamano * m.escala * kResolucion;
  std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" )"
                  R"(viewBox="0 0 {:.2f} {:.2f}">)"
                  R"(<rect x="0" y="0" width="{:.2f}" height="{:.2f}" rx="{:.2f}" fill="{}"/>)",
                  std::ceil(pixeles.x), std::ceil(pixeles.y), mundo.x, mundo.y, mundo.x, mundo.y,
                  0.04f * std::min(mundo.x, mundo.y), kFondoMinimapa);
  std::vector<Vec2> vuelta;
  for (const CentrePoint& c : g.centre) vuelta.push_back(a(c.at));
  svg += Carretera(Camino(vuelta, true), layout.width, "#9aa0aa");
  // Each bridge deck again over the road it crosses, lighter, so the crossing reads as a bridge.
  const std::size_t n = g.centre.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!g.centre[i].deck || g.centre[(i + n - 1) % n].deck) continue;
    std::vector<Vec2> tablero{a(g.centre[(i + n - 1) % n].at)};  // From the point before it
    std::size_t k = i;
    for (; g.centre[k % n].deck && k < i + n; ++k) tablero.push_back(a(g.centre[k % n].at));
    tablero.push_back(a(g.centre[k % n].at));  // to the point after it.
    svg += Carretera(Camino(tablero, false), layout.width, "#c9ccd2");
  }
  const float rad = g.finish.angle / 57.2957795f;
  const Vec2 izquierda(-std::sin(rad), std::cos(rad));
  const Vec2 medio = izquierda * (0.5f * g.finish.size.y);
  svg += fmt::format(R"(<path d="M{} L{}" stroke="#ffffff" stroke-width="{:.2f}"/>)",
                     Punto(a(g.finish.center - medio)), Punto(a(g.finish.center + medio)),
                     std::max(g.finish.size.x, 0.8f));
  svg += "</svg>";
  return svg;
}

void RegistrarMinimapa(Resources& resources, const TrackLayout& layout, const TrackGeometry& g) {
  resources.AddSvgPicture(NombreMinimapa(layout), MinimapaSvg(layout, g));
}

}  // namespace derrape
