#pragma once
/// Registers the cutting hazards, "saw" and "knife" (parameters in StationTrackObjects.h).
void RegisterCutterTrackObjects();
