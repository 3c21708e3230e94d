#pragma once

#include "city/art/Props.h"

/// What can stand on a plot. A `stage` counts from 1 and adds to the model as its building grows.
namespace game::art {

// Countryside.cpp
void Plantation(MeshBuilder& m, int stage);
void Ranch(MeshBuilder& m, int stage);
void Reservoir(MeshBuilder& m, int stage);
void Mine(MeshBuilder& m);
/// For a building that has no model.
void PavedPlot(MeshBuilder& m);
/// A gold rim around the pad.
void PlotOutline(MeshBuilder& m);
void EmptyPlot(MeshBuilder& m);
void LockedPlot(MeshBuilder& m);
void PondPark(MeshBuilder& m);
void FountainSquare(MeshBuilder& m);

// Industry.cpp
void PowerPlant(MeshBuilder& m, int stage);
void Refinery(MeshBuilder& m, int stage);
void FoodPlant(MeshBuilder& m);
void MaterialsPlant(MeshBuilder& m);
void TextileMill(MeshBuilder& m);
void ElectronicsPlant(MeshBuilder& m);
void AssemblyPlant(MeshBuilder& m);
/// The oil rig without its arm.
void OilRig(MeshBuilder& m);
/// The arm around its own pivot. Its head lies along +z, and is raised as far as it goes.
void OilRigArm(MeshBuilder& m);
/// The whole rig in one piece, for pictures.
void StillOilRig(MeshBuilder& m);
/// Where the arm is hinged on the rig.
inline const world::Transform kOilRigPivot{{-0.4f, 3.7f, 1.3f}, world::Rotation::AboutY(-90)};

// Town.cpp
void Grocery(MeshBuilder& m);
void Boutique(MeshBuilder& m);
void ElectronicsStore(MeshBuilder& m);
void Restaurant(MeshBuilder& m);
void Apartments(MeshBuilder& m);
void SalesOffice(MeshBuilder& m);
void Laboratory(MeshBuilder& m);
void PortOffice(MeshBuilder& m);
void Exchange(MeshBuilder& m);
void Warehouse(MeshBuilder& m);

// Centres.cpp
void ManagementCentre(MeshBuilder& m);
void ProductionCentre(MeshBuilder& m);
void BrandCentre(MeshBuilder& m);
void SalesCentre(MeshBuilder& m);
void StorageCentre(MeshBuilder& m);

}  // namespace game::art
