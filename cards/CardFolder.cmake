# qx_add_card(NAME [FOLDER DIR] [INSTALL]): everything of the card whose folder is cards/NAME (or
# DIR, anywhere: its includes still name it cards/NAME/...), from its data.
# The folder holds card.json (its facts and which components of the description are its rows),
# description.json (its main window), board.jpg and board@2x.jpg (its photograph), photo/ (the
# photograph's layout and parts, drawn by tools/boardphoto) and, if it has them, tests/.
# Targets and resources carry the card's name: NAME_facts, NAME_card, NAME (the card linked
# whole), NAME-window (its window module), the program card.json names, NAME_boardphoto and
# NAME_tst_rings (tests/tst_rings.cpp over its description and layout); resources under
# :/NAME/. INSTALL installs the program and its window module. The folder's
# tests/CMakeLists.txt, if there is one, adds the card's own tests.
function(qx_add_card name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INSTALL" "FOLDER" "")
  set(folder ${PROJECT_SOURCE_DIR}/cards/${name})
  set(out ${PROJECT_BINARY_DIR}/cards/${name})
  file(MAKE_DIRECTORY ${out})
  # A folder outside the tree is reached by the include root's name for it, through a link.
  set(folder_root)
  if(arg_FOLDER)
    get_filename_component(folder ${arg_FOLDER} ABSOLUTE)
    set(folder_root ${PROJECT_BINARY_DIR}/card-folders/${name})
    file(MAKE_DIRECTORY ${folder_root}/cards)
    file(CREATE_LINK ${folder} ${folder_root}/cards/${name} SYMBOLIC)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/card.json ${folder}/description.json)
  file(READ ${folder}/card.json card_json)
  string(JSON program GET "${card_json}" program)
  file(READ ${folder}/description.json description_json)
  string(JSON window_class GET "${description_json}" 0 class)

  # The card's facts (jumpers/CardFacts.h), on Qt Core alone, and what its main window takes from its
  # description: the window's class over the generic main window (app/TCardForm.h), with a field
  # for each component, its rows' parts and its handler table. The build checks the facts and the
  # description against each other; a fault fails it, naming its place.
  set(facts_source ${out}/TheCard.cpp)
  set(window_source ${out}/${window_class}.h ${out}/${window_class}.cpp)
  add_custom_command(OUTPUT ${facts_source} ${window_source}
      COMMAND cardsource ${folder}/card.json ${folder}/description.json ${facts_source} ${window_source}
      DEPENDS cardsource ${folder}/card.json ${folder}/description.json
      COMMENT "Writing the ${name}'s facts and its main window")
  add_library(${name}_facts STATIC ${facts_source})
  target_link_libraries(${name}_facts PUBLIC cardfacts)

  # What of the program is this card's own: its facts and main window, with its description and
  # photographs built in. Linked whole, they are there for the generic library, which asks for
  # them after the card in the link, where nothing before it need have asked for them.
  add_library(${name}_card STATIC ${window_source} ${out}/CardDescription.h)
  target_link_libraries(${name}_card PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_facts>" setupapp description)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_card>")

  # The description, read and checked as the program is built, packed, and taken from the pack
  # when the main window is created. Stored as it is: taking it apart again would cost more at
  # start than the bytes it saves.
  set(packed_description ${out}/description.packed)
  file(CONFIGURE OUTPUT ${out}/CardDescription.h CONTENT [[#pragma once

// Where the card's description is built into the program, packed as the build checked it
// (PackedDescription.h). Written by cards/CardFolder.cmake.
inline constexpr char kCardDescriptionPath[] = ":/@name@/description.packed";
]] @ONLY)
  add_custom_command(OUTPUT ${packed_description}
      COMMAND descriptionpack ${folder}/description.json ${packed_description}
      DEPENDS descriptionpack ${folder}/description.json
      COMMENT "Packing the ${name}'s description")
  set_source_files_properties(${packed_description} PROPERTIES GENERATED TRUE)
  qt_add_resources(${name}_card ${name}_description PREFIX "/${name}" BASE ${out} FILES ${packed_description} OPTIONS --no-compress)

  # The photograph, with the same drawn at twice the size for high-density screens, which alone
  # read it. The kernel maps a program's file into memory in large blocks, whatever of a block is
  # read; given a segment of its own, as large data, the double size is not mapped along with the
  # data read at start.
  qt_add_resources(${name}_card ${name}_photo PREFIX "/${name}" BASE ${folder} FILES ${folder}/board.jpg)
  qt_add_resources(${name}_card ${name}_photo_double PREFIX "/${name}" BASE ${folder} FILES ${folder}/board@2x.jpg
      OUTPUT_TARGETS double_size_photo_targets)
  if(QX_COMPILER_PLACES_LARGE_DATA)
    target_compile_options(${double_size_photo_targets} PRIVATE -mcmodel=medium -mlarge-data-threshold=65536)
  endif()
  # The start-up benchmark's plain reference program carries the same photograph (bench/); the
  # tests run over every card (QX_CARDS), each with its program.
  set_target_properties(${name}_card PROPERTIES QX_PHOTO ${folder}/board.jpg QX_PROGRAM ${program})
  set_property(GLOBAL APPEND PROPERTY QX_CARDS ${name})

  # The tool that draws board.jpg and board@2x.jpg: the drawing code of tools/boardphoto with
  # this card's layout and parts.
  file(GLOB photo_sources CONFIGURE_DEPENDS ${folder}/photo/*.cpp ${folder}/photo/*.h)
  add_executable(${name}_boardphoto ${photo_sources})
  target_link_libraries(${name}_boardphoto PRIVATE boardphoto_drawing ${name}_facts)
  target_include_directories(${name}_boardphoto PRIVATE ${folder_root})
  set_target_properties(${name}_boardphoto PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out})

  # The settings sheet's photograph: the board at twice the size with no cap fitted, and where
  # each jumper's cap lies, from which the sheet draws the caps of its own settings. Drawn as the
  # program is built, so it always follows the layout; read only when a sheet is drawn.
  set(sheet_photo ${out}/board-open@2x.jpg)
  set(sheet_caps ${out}/board-caps.json)
  add_custom_command(OUTPUT ${sheet_photo} ${sheet_caps}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${name}_boardphoto> --without-caps ${sheet_photo} ${sheet_caps}
      DEPENDS ${name}_boardphoto
      COMMENT "Drawing the ${name}'s photograph for the settings sheet")
  set_source_files_properties(${sheet_photo} ${sheet_caps} PROPERTIES GENERATED TRUE)
  qt_add_resources(${name}_card ${name}_sheet_photo PREFIX "/${name}" BASE ${out} FILES ${sheet_photo} ${sheet_caps}
      OUTPUT_TARGETS sheet_photo_targets)
  if(QX_COMPILER_PLACES_LARGE_DATA)
    target_compile_options(${sheet_photo_targets} PRIVATE -mcmodel=medium -mlarge-data-threshold=65536)
  endif()

  # The window module (app/WindowModule.cpp): the card's window over the generic program's, which
  # the program loads when a window or a settings sheet is wanted, so that an answer on the
  # command line binds nothing of Qt's GUI. The static libraries' names stay inside.
  add_library(${name}-window MODULE ${PROJECT_SOURCE_DIR}/app/WindowModule.cpp ${PROJECT_SOURCE_DIR}/app/WindowModule.h)
  target_link_libraries(${name}-window PRIVATE setupapp ${name})
  target_link_options(${name}-window PRIVATE LINKER:--exclude-libs,ALL)
  if(QX_LINKER_PACKS_RELOCATIONS)
    target_link_options(${name}-window PRIVATE "LINKER:-z,pack-relative-relocs")
  endif()
  set_target_properties(${name}-window PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${QX_MODULE_DIR})

  # The program: the command line and the card's facts, on Qt Core; its window module found
  # relative to the program.
  file(RELATIVE_PATH window_module ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR} ${PROJECT_BINARY_DIR}/${QX_MODULE_DIR}/${name}-window.so)
  qt_add_executable(${program} ${PROJECT_SOURCE_DIR}/app/main.cpp ${PROJECT_SOURCE_DIR}/app/DisplaysThroughWindow.cpp
      ${PROJECT_SOURCE_DIR}/app/SheetThroughWindow.cpp ${PROJECT_SOURCE_DIR}/app/WindowLoader.cpp
      ${PROJECT_SOURCE_DIR}/app/WindowLoader.h ${PROJECT_SOURCE_DIR}/app/WindowModule.h)
  target_link_libraries(${program} PRIVATE setupcli ${name}_facts ${CMAKE_DL_LIBS})
  target_compile_definitions(${program} PRIVATE QX_WINDOW_MODULE="${window_module}")
  add_dependencies(${program} ${name}-window)
  # Every card's program stands in the build's app/, one folder deep as installed.
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app)
  # The program's own addresses are relocated from a packed table, a fraction of the size of one
  # entry each: the loader has less to read and the program's file less to keep in memory.
  if(QX_LINKER_PACKS_RELOCATIONS)
    target_link_options(${program} PRIVATE "LINKER:-z,pack-relative-relocs")
  endif()
  if(arg_INSTALL)
    install(TARGETS ${name}-window LIBRARY DESTINATION ${QX_MODULE_DIR})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()

  # Each of them is the card folder's, for the floors test (tests/floors/), wherever the one line stands.
  foreach(target IN ITEMS ${name}_facts ${name}_card ${name} ${name}-window ${program} ${name}_boardphoto)
    set_target_properties(${target} PROPERTIES QX_FOLDER cards/${name})
  endforeach()

  # The card's own tests, if it has any (tests/CMakeLists.txt in its folder).
  if(BUILD_TESTING AND EXISTS ${folder}/tests/CMakeLists.txt)
    add_subdirectory(${folder}/tests ${out}/tests)
  endif()
  # Each ring of the description encloses the part of the photograph it circles, as the layout
  # of photo/ places it (tests/tst_rings.cpp).
  if(BUILD_TESTING)
    add_executable(${name}_tst_rings ${PROJECT_SOURCE_DIR}/tests/tst_rings.cpp)
    target_link_libraries(${name}_tst_rings PRIVATE ${name} boardphoto_drawing Qt6::Test)
    target_compile_definitions(${name}_tst_rings PRIVATE QX_CARD_DESCRIPTION_HEADER="cards/${name}/CardDescription.h"
        QX_CARD_LAYOUT="cards/${name}/photo/CardLayout.h")
    target_include_directories(${name}_tst_rings PRIVATE ${folder_root})
    set_target_properties(${name}_tst_rings PROPERTIES QX_FOLDER cards/${name} RUNTIME_OUTPUT_DIRECTORY ${out})
    add_test(NAME ${name}_tst_rings COMMAND ${name}_tst_rings)
    set_tests_properties(${name}_tst_rings PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS headless)
  endif()
endfunction()
