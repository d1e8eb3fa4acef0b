#include "game/GameTypes.h"

#include "engine/core/Fields.h"
#include "game/camera/CambiaCamara.h"
#include "game/camera/CambiaCamaraTipo.h"
#include "game/camera/Camera1PFollow.h"
#include "game/camera/Camera2PFollow.h"
#include "game/camera/CameraFollow.h"
#include "game/camera/CameraFollow2.h"
#include "game/camera/CameraFollow2P.h"
#include "game/camera/CameraFollow3.h"
#include "game/car/BotonPausa.h"
#include "game/car/Car2DController.h"
#include "game/frontend/CambiaFull.h"
#include "game/frontend/CambiaSonido.h"
#include "game/frontend/CapaInterfaz.h"
#include "game/frontend/CargarEscenas.h"
#include "game/frontend/Fade.h"
#include "game/frontend/FadePrimera.h"
#include "game/frontend/SonidoBoton.h"
#include "game/frontend/scaleCanvas.h"
#include "game/hud/CalculaVida.h"
#include "game/hud/EtiquetaPausa.h"
#include "game/hud/MostrarMensaje.h"
#include "game/hud/PosicionMinimapa.h"
#include "game/hud/TextoFin.h"
#include "game/hud/TextoPosicion.h"
#include "game/hud/TextoPosicion2.h"
#include "game/hud/TextoRestart.h"
#include "game/hud/TextoTiempo.h"
#include "game/hud/UIComponent.h"
#include "game/hud/UIMover.h"
#include "game/hud/barraDerrape.h"
#include "game/menu/Bloqueado.h"
#include "game/menu/BloqueadoBoton.h"
#include "game/menu/BloqueadoBotonCampeonato.h"
#include "game/menu/BloqueadoTexto.h"
#include "game/menu/BotonCoche.h"
#include "game/menu/BotonMenu.h"
#include "game/menu/CambioCoche.h"
#include "game/menu/CompletadoSerie.h"
#include "game/menu/GUIBoton.h"
#include "game/menu/HighlightFix.h"
#include "game/menu/MensajeCarrera.h"
#include "game/menu/MostrarOcultarObjeto.h"
#include "game/menu/MultiBloqueadoBoton.h"
#include "game/menu/PanelEncima.h"
#include "game/menu/PantallaControles.h"
#include "game/menu/QuitOnBackKey.h"
#include "game/menu/RotarUIImage.h"
#include "game/menu/UIButton.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIManagerAUX.h"
#include "game/menu/VolverMenu.h"
#include "game/menu/batallaInformacion.h"
#include "game/menu/colorDemo.h"
#include "game/menu/futbolInformacion.h"
#include "game/menu/informacion.h"
#include "game/menu/multiinformacion.h"
#include "game/menu/multiprogreso.h"
#include "game/menu/pressParpadea.h"
#include "game/menu/progreso.h"
#include "game/menu/tituloPresentacion.h"
#include "game/online/BotonRed.h"
#include "game/online/JugadoresOnline.h"
#include "game/online/NetworkManager.h"
#include "game/online/ServicioRed.h"
#include "game/opponents/CocheAI4.h"
#include "game/opponents/NodeBehaviour.h"
#include "game/opponents/Sangre.h"
#include "game/opponents/TargetWalker.h"
#include "game/race/SombraFollow.h"
#include "game/state/EstadoJuego.h"
#include "game/track/Aplaude.h"
#include "game/track/ColisionDura.h"
#include "game/track/ColliderFriccion.h"
#include "game/track/DibujaCamino.h"
#include "game/track/LlamaTurbo.h"
#include "game/track/PisarCono.h"
#include "game/track/PisarOil.h"
#include "game/track/PosFreno.h"
#include "game/track/WayPoint.h"
#include "game/twoplayer/CalculaVidaP1.h"
#include "game/twoplayer/CalculaVidaP2.h"
#include "game/twoplayer/Car2DControllerBatallaP1.h"
#include "game/twoplayer/Car2DControllerBatallaP2.h"
#include "game/twoplayer/Car2DControllerFutbolP1.h"
#include "game/twoplayer/Car2DControllerFutbolP2.h"
#include "game/twoplayer/Car2DControllerP1.h"
#include "game/twoplayer/Car2DControllerP2.h"
#include "game/twoplayer/ColisionBotiquin.h"
#include "game/twoplayer/ColisionCoche.h"
#include "game/twoplayer/ColisionDuraFutbolP1.h"
#include "game/twoplayer/ColisionDuraP1.h"
#include "game/twoplayer/ColisionPelota.h"
#include "game/twoplayer/ColliderFriccionFutbolP1.h"
#include "game/twoplayer/ColliderFriccionP1.h"
#include "game/twoplayer/DibujaCamino2P.h"
#include "game/twoplayer/MandosTactilesDuelo.h"
#include "game/twoplayer/WayPointP1.h"

namespace derrape {

void RegisterGameTypes(ComponentRegistry& registry) {
  registry.Add<EstadoJuego>("EstadoJuego");
  registry.Add<ServicioRed>("ServicioRed");
  registry.Add<NetworkManager>("NetworkManager");
  registry.Add<BotonRed>("BotonRed");
  registry.Add<JugadoresOnline>("JugadoresOnline");
  registry.Add<Car2DController>("Car2DController");
  registry.Add<SombraFollow>("SombraFollow");
  registry.Add<WayPoint>("WayPoint");
  registry.Add<DibujaCamino>("DibujaCamino");
  registry.Add<UIMover>("UIMover");
  registry.Add<EtiquetaPausa>("EtiquetaPausa");
  registry.Add<UIComponent>("UIComponent");
  registry.Add<MostrarMensaje>("MostrarMensaje");
  registry.Add<CameraFollow>("CameraFollow");
  registry.Add<Camera1PFollow>("Camera1PFollow");
  registry.Add<Camera2PFollow>("Camera2PFollow");
  registry.Add<CameraFollow2P>("CameraFollow2P");
  registry.Add<CameraFollow2>("CameraFollow2");
  registry.Add<CameraFollow3>("CameraFollow3");
  registry.Add<CambiaCamara>("CambiaCamara");
  registry.Add<CambiaCamaraTipo>("CambiaCamaraTipo");
  registry.Add<TextoFin>("TextoFin");
  registry.Add<TextoPosicion>("TextoPosicion");
  registry.Add<TextoPosicion2>("TextoPosicion2");
  registry.Add<TextoTiempo>("TextoTiempo");
  registry.Add<TextoRestart>("TextoRestart");
  registry.Add<Fade>("Fade");
  registry.Add<FadePrimera>("FadePrimera");
  registry.Add<CargarEscenas>("CargarEscenas");
  registry.Add<BotonPausa>("BotonPausa");
  registry.Add<CambiaSonido>("CambiaSonido");
  registry.Add<CambiaFull>("CambiaFull");
  registry.Add<CapaInterfaz>("CapaInterfaz");
  registry.Add<ColliderFriccion>("ColliderFriccion");
  registry.Add<PisarOil>("PisarOil");
  registry.Add<PisarCono>("PisarCono");
  registry.Add<LlamaTurbo>("LlamaTurbo");
  registry.Add<PosFreno>("PosFreno");
  registry.Add<Aplaude>("Aplaude");
  registry.Add<barraDerrape>("barraDerrape");
  registry.Add<PosicionMinimapa>("PosicionMinimapa");
  registry.Add<CocheAI4>("CocheAI4");
  registry.Add<TargetWalker>("TargetWalker");
  registry.Add<NodeBehaviour>("NodeBehaviour");
  registry.Add<Sangre>("Sangre");
  registry.Add<ColisionDura>("ColisionDura");
  registry.Add<CalculaVida>("CalculaVida");
  // The two-player race.
  registry.Add<Car2DControllerP1>("Car2DControllerP1");
  registry.Add<Car2DControllerP2>("Car2DControllerP2");
  registry.Add<Car2DControllerBatallaP1>("Car2DControllerBatallaP1");
  registry.Add<Car2DControllerBatallaP2>("Car2DControllerBatallaP2");
  registry.Add<WayPointP1>("WayPointP1");
  registry.Add<DibujaCamino2P>("DibujaCamino2P");
  registry.Add<ColliderFriccionP1>("ColliderFriccionP1");
  registry.Add<ColisionDuraP1>("ColisionDuraP1");
  // The battle.
  registry.Add<ColisionCoche>("ColisionCoche");
  registry.Add<MandosTactilesDuelo>("MandosTactilesDuelo");
  registry.Add<ColisionBotiquin>("ColisionBotiquin");
  registry.Add<CalculaVidaP1>("CalculaVidaP1");
  registry.Add<CalculaVidaP2>("CalculaVidaP2");
  // Football.
  registry.Add<Car2DControllerFutbolP1>("Car2DControllerFutbolP1");
  registry.Add<Car2DControllerFutbolP2>("Car2DControllerFutbolP2");
  registry.Add<ColliderFriccionFutbolP1>("ColliderFriccionFutbolP1");
  registry.Add<ColisionDuraFutbolP1>("ColisionDuraFutbolP1");
  registry.Add<ColisionPelota>("ColisionPelota");
  registry.Add<UIManager>("UIManager");
  registry.Add<BotonMenu>("BotonMenu");
  registry.Add<CambioCoche>("CambioCoche");
  registry.Add<BotonCoche>("BotonCoche");
  registry.Add<BloqueadoTexto>("BloqueadoTexto");
  registry.Add<Bloqueado>("Bloqueado");
  registry.Add<BloqueadoBoton>("BloqueadoBoton");
  registry.Add<BloqueadoBotonCampeonato>("BloqueadoBotonCampeonato");
  registry.Add<progreso>("progreso");
  registry.Add<CompletadoSerie>("CompletadoSerie");
  registry.Add<PantallaControles>("PantallaControles");
  registry.Add<VolverMenu>("VolverMenu");
  registry.Add<PanelEncima>("PanelEncima");
  registry.Add<MensajeCarrera>("MensajeCarrera");
  registry.Add<tituloPresentacion>("tituloPresentacion");
  registry.Add<pressParpadea>("pressParpadea");
  registry.Add<QuitOnBackKey>("QuitOnBackKey");
  registry.Add<SonidoBoton>("SonidoBoton");
  registry.Add<scaleCanvas>("scaleCanvas");
  registry.Add<UIManagerAUX>("UIManagerAUX");
  registry.Add<UIButton>("UIButton");
  registry.Add<UIButtonCarrera>("UIButtonCarrera");
  registry.Add<GUIBoton>("GUIBoton");
  registry.Add<HighlightFix>("HighlightFix");
  registry.Add<RotarUIImage>("RotarUIImage");
  registry.Add<MostrarOcultarObjeto>("MostrarOcultarObjeto");
  registry.Add<colorDemo>("colorDemo");
  registry.Add<informacion>("informacion");
  registry.Add<multiinformacion>("multiinformacion");
  registry.Add<batallaInformacion>("batallaInformacion");
  registry.Add<futbolInformacion>("futbolInformacion");
  registry.Add<multiprogreso>("multiprogreso");
  registry.Add<MultiBloqueadoBoton>("MultiBloqueadoBoton");
}

}  // namespace derrape
