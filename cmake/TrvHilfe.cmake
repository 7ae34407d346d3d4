# The help: doc/help/<language>/trv.qhp and its pages compiled into trv-hilfe-<language>.qch
# beside the executable, and the printed manuals made from the same pages ("TRV Manual.pdf" from
# the English ones).
find_package(Qt6 REQUIRED COMPONENTS Help)
find_program(TRV_QHELPGENERATOR qhelpgenerator
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/libexec REQUIRED)

set(TRV_HILFEDATEIEN)
foreach(sprache de en fr it nl es)
  set(quelle "${CMAKE_SOURCE_DIR}/doc/help/${sprache}")
  file(GLOB seiten CONFIGURE_DEPENDS "${quelle}/*.html")
  set(qch "${CMAKE_BINARY_DIR}/trv-hilfe-${sprache}.qch")
  add_custom_command(OUTPUT "${qch}"
                     COMMAND "${TRV_QHELPGENERATOR}" "${quelle}/trv.qhp" -o "${qch}"
                     DEPENDS "${quelle}/trv.qhp" ${seiten}
                     COMMENT "Help (${sprache})")
  list(APPEND TRV_HILFEDATEIEN "${qch}")
endforeach()

file(GLOB TRV_HANDBUCH_QUELLEN CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/werkzeuge/handbuch/*.cpp")
add_executable(trv_handbuch src/werkzeuge/HandbuchErzeugen.cpp ${TRV_HANDBUCH_QUELLEN})
target_include_directories(trv_handbuch PRIVATE "${CMAKE_SOURCE_DIR}/src/werkzeuge")
target_link_libraries(trv_handbuch PRIVATE Qt6::Gui Qt6::Svg PkgConfig::QPDF)
target_compile_definitions(trv_handbuch PRIVATE POINTERHOLDER_TRANSITION=4)

# The figures of the manuals, "NAME|example project|view|size": sketches of the examples drawn
# by trv-cli in the manual's language into handbuch/<language>/NAME.svg. The pages call for them
# by NAME.
set(TRV_HANDBUCH_BILDER
    "case-single|single-connector-point-load.TRV|input|560x300"
    "case-slab-slab|slab-to-slab-6m-constant.TRV|input|560x300"
    "case-slab-wall|slab-to-wall-linear.TRV|input|560x300"
    "section-reinforcement|single-connector-point-load.TRV|section|440x340"
    "row-load|row-12m-load-profile.TRV|row|620x160")
# Makes the figures of one language (help folder, trv-cli language code); their files in
# ${ergebnis}.
function(trv_handbuch_bilder sprache kuerzel ergebnis)
  set(ordner "${CMAKE_BINARY_DIR}/handbuch/${sprache}")
  set(bilder)
  foreach(eintrag IN LISTS TRV_HANDBUCH_BILDER)
    string(REPLACE "|" ";" teile "${eintrag}")
    list(GET teile 0 name)
    list(GET teile 1 beispiel)
    list(GET teile 2 ansicht)
    list(GET teile 3 groesse)
    set(svg "${ordner}/${name}.svg")
    add_custom_command(OUTPUT "${svg}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${ordner}"
                       COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                               $<TARGET_FILE:trv-cli> sketch
                               "${CMAKE_SOURCE_DIR}/examples/${beispiel}" --view ${ansicht}
                               --size ${groesse} --language ${kuerzel} -o "${svg}"
                       DEPENDS trv-cli "${CMAKE_SOURCE_DIR}/examples/${beispiel}"
                               ${TRV_SPRACHMODULE}
                       COMMENT "Manual figure ${name} (${sprache})"
                       VERBATIM)
    list(APPEND bilder "${svg}")
  endforeach()
  set(${ergebnis} "${bilder}" PARENT_SCOPE)
endfunction()

trv_handbuch_bilder(en eng TRV_HANDBUCH_BILDDATEIEN)
file(GLOB TRV_HANDBUCH_SEITEN CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/doc/help/en/*.html")
set(TRV_HANDBUCH "${CMAKE_BINARY_DIR}/TRV Manual.pdf")
add_custom_command(OUTPUT "${TRV_HANDBUCH}"
                   COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                           $<TARGET_FILE:trv_handbuch> "${CMAKE_SOURCE_DIR}/doc/help/en/trv.qhp"
                           "${TRV_HANDBUCH}" "${CMAKE_BINARY_DIR}/handbuch/en"
                   DEPENDS trv_handbuch "${CMAKE_SOURCE_DIR}/doc/help/en/trv.qhp"
                           ${TRV_HANDBUCH_SEITEN} ${TRV_HANDBUCH_BILDDATEIEN}
                   COMMENT "The manual (PDF)")
# The manual of each further language, "TRV Manual <language>.pdf", with its program title, its
# words for "Manual" and "Contents" and the trv-cli code of its language for the figures; the
# Manual command opens the one of the active language.
set(TRV_HANDBUCH_SPRACHEN
    "de|Varnel - TRV / ZEDE Querkraftdorne|Handbuch|Inhalt|des"
    "fr|Varnel - Goujons de cisaillement TRV / ZEDE|Manuel|Sommaire|fra"
    "it|Varnel - Connettori a taglio TRV / ZEDE|Manuale|Sommario|ita"
    "nl|Varnel - TRV / ZEDE dwarskrachtdeuvels|Handleiding|Inhoud|nld"
    "es|Varnel - Conectores de cortante TRV / ZEDE|Manual|Contenido|esp")
set(TRV_HANDBUECHER "${TRV_HANDBUCH}")
foreach(eintrag IN LISTS TRV_HANDBUCH_SPRACHEN)
  string(REPLACE "|" ";" teile "${eintrag}")
  list(GET teile 0 sprache)
  list(GET teile 1 titel)
  list(GET teile 2 handbuch)
  list(GET teile 3 inhalt)
  list(GET teile 4 kuerzel)
  trv_handbuch_bilder(${sprache} ${kuerzel} bilder)
  file(GLOB seiten CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/doc/help/${sprache}/*.html")
  set(pdf "${CMAKE_BINARY_DIR}/TRV Manual ${sprache}.pdf")
  add_custom_command(OUTPUT "${pdf}"
                     COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                             $<TARGET_FILE:trv_handbuch> "${CMAKE_SOURCE_DIR}/doc/help/${sprache}/trv.qhp"
                             "${pdf}" "${CMAKE_BINARY_DIR}/handbuch/${sprache}" "${titel}"
                             "${handbuch}" "${inhalt}"
                     DEPENDS trv_handbuch "${CMAKE_SOURCE_DIR}/doc/help/${sprache}/trv.qhp" ${seiten}
                             ${bilder}
                     COMMENT "The manual (PDF, ${sprache})"
                     VERBATIM)
  list(APPEND TRV_HANDBUECHER "${pdf}")
endforeach()
add_custom_target(trv_hilfe ALL DEPENDS ${TRV_HILFEDATEIEN} ${TRV_HANDBUECHER})
install(FILES ${TRV_HILFEDATEIEN} ${TRV_HANDBUECHER} DESTINATION share/trv)
