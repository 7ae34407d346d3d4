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
target_link_libraries(trv_handbuch PRIVATE Qt6::Gui PkgConfig::QPDF)
target_compile_definitions(trv_handbuch PRIVATE POINTERHOLDER_TRANSITION=4)

file(GLOB TRV_HANDBUCH_SEITEN CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/doc/help/en/*.html")
set(TRV_HANDBUCH "${CMAKE_BINARY_DIR}/TRV Manual.pdf")
add_custom_command(OUTPUT "${TRV_HANDBUCH}"
                   COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                           $<TARGET_FILE:trv_handbuch> "${CMAKE_SOURCE_DIR}/doc/help/en/trv.qhp"
                           "${TRV_HANDBUCH}"
                   DEPENDS trv_handbuch "${CMAKE_SOURCE_DIR}/doc/help/en/trv.qhp"
                           ${TRV_HANDBUCH_SEITEN}
                   COMMENT "The manual (PDF)")
# The manual of each further language, "TRV Manual <language>.pdf", with its program title and
# its words for "Manual" and "Contents"; the Manual command opens the one of the active language.
set(TRV_HANDBUCH_SPRACHEN
    "de|Varnel - TRV / ZEDE Querkraftdorne|Handbuch|Inhalt"
    "fr|Varnel - Goujons de cisaillement TRV / ZEDE|Manuel|Sommaire"
    "it|Varnel - Connettori a taglio TRV / ZEDE|Manuale|Sommario"
    "nl|Varnel - TRV / ZEDE dwarskrachtdeuvels|Handleiding|Inhoud"
    "es|Varnel - Conectores de cortante TRV / ZEDE|Manual|Contenido")
set(TRV_HANDBUECHER "${TRV_HANDBUCH}")
foreach(eintrag IN LISTS TRV_HANDBUCH_SPRACHEN)
  string(REPLACE "|" ";" teile "${eintrag}")
  list(GET teile 0 sprache)
  list(GET teile 1 titel)
  list(GET teile 2 handbuch)
  list(GET teile 3 inhalt)
  file(GLOB seiten CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/doc/help/${sprache}/*.html")
  set(pdf "${CMAKE_BINARY_DIR}/TRV Manual ${sprache}.pdf")
  add_custom_command(OUTPUT "${pdf}"
                     COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                             $<TARGET_FILE:trv_handbuch> "${CMAKE_SOURCE_DIR}/doc/help/${sprache}/trv.qhp"
                             "${pdf}" "${titel}" "${handbuch}" "${inhalt}"
                     DEPENDS trv_handbuch "${CMAKE_SOURCE_DIR}/doc/help/${sprache}/trv.qhp" ${seiten}
                     COMMENT "The manual (PDF, ${sprache})"
                     VERBATIM)
  list(APPEND TRV_HANDBUECHER "${pdf}")
endforeach()
add_custom_target(trv_hilfe ALL DEPENDS ${TRV_HILFEDATEIEN} ${TRV_HANDBUECHER})
install(FILES ${TRV_HILFEDATEIEN} ${TRV_HANDBUECHER} DESTINATION share/trv)
