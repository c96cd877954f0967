#pragma once

namespace orvale {

class MasterManager;
class StageListMaster;

/// Brings the stages' keys in the save up to date. Nothing here writes the file: the changes go with the next save.
namespace SaveMigrations {

/// Each of these two runs once for a save. Old saves had no clear values, so a stage with reports counts as cleared;
/// later ones kept them under another name.
void MigrateLegacyPlayerData(const StageListMaster& stages);
void MigrateClearKeyNames(const StageListMaster& stages);

/// What was reported at one difficulty of a site becomes reported at every difficulty that can show it, and at no
/// other.
void MergeAndRedistributeAnomalyData(const MasterManager& masters);

}  // namespace SaveMigrations

}  // namespace orvale
