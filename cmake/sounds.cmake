# The sound assets: one WAV per manifest entry in ${BELTSIM_SOUND_DIR}, made by our own
# deterministic generator (espeak-ng and sox). The stamp is the build's view of the whole set;
# the generator itself rebuilds only the entries whose key changed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(BELTSIM_ESPEAK espeak-ng)
find_program(BELTSIM_SOX sox)
if(NOT BELTSIM_ESPEAK OR NOT BELTSIM_SOX)
  message(FATAL_ERROR "espeak-ng and sox make the sound assets; run scripts/setup.sh")
endif()

set(BELTSIM_SOUND_MANIFEST "${BELTSIM_ASSET_DIR}/sounds/manifest.json")
set(BELTSIM_SOUND_SCRIPT "${CMAKE_SOURCE_DIR}/scripts/gen_sounds.py")
set(BELTSIM_SOUND_STAMP "${BELTSIM_SOUND_DIR}/sounds.stamp")

add_custom_command(
  OUTPUT "${BELTSIM_SOUND_STAMP}"
  COMMAND Python3::Interpreter "${BELTSIM_SOUND_SCRIPT}" "${BELTSIM_SOUND_MANIFEST}" "${BELTSIM_SOUND_DIR}"
  DEPENDS "${BELTSIM_SOUND_MANIFEST}" "${BELTSIM_SOUND_SCRIPT}"
  COMMENT "Generating sound assets in ${BELTSIM_SOUND_DIR}"
  VERBATIM)
add_custom_target(beltsim_sounds ALL DEPENDS "${BELTSIM_SOUND_STAMP}")
