/*
 * Holds the expected menu captions as two raw string constants, one for the menu bar and one for
 * the popup menus, and contains no logic. An entry is a submenu when the lines after it are
 * indented deeper, so &Close and &Close ... can stand together as an item and a submenu. Blanks,
 * ampersands and tabs are literal characters, since a raw string has no escapes, and a trailing
 * blank belongs to its caption. The Table menu and the table submenu under View resemble each
 * other but differ in wording, for example at table 10, so each is kept up separately.
 */
#pragma once
// The menus of the main window as the user sees them: each item's caption, indented two
// blanks per level of submenu, "-" for a separator line and a tab before a shortcut.

inline constexpr const char* kExpectedMenuBar = R"(
&Files
  &New ...
    &Standard double A-arm
    &Rocker-arm double A-arm
    &Pull-rod double A-arm
    P&ush-rod double A-arm
    Mo&noshock double A-arm
    &Drag-link stock car
    Pitman-arm steering
    &MacPherson Strut
    Multi-Link MacPherson Strut
    &5-link independent
      &Upper A-arm
      &Lower A-arm
      &True 5-link
      &Multi-Link MacPherson
    Double A-arm with &Steering Link to A-arm
      Link to &Lower Forward
      Link to Lower &Rearward
      Link to &Upper Forward
      Link to Upper Rearward
    Trailing &Link or Semi-Trailing Link
    Trailing &Arm
    &H-arm independent suspension
    &Truck-arm rear suspension
    &3-link solid rear axle
    &4-link solid rear axle
    4-link &No-lateral link
    Torque Tube solid axle
    Torque-arm with two links
    Twist and Bend Axle
    Solid-Axle Front with Steering
    Solid-Axle Front with Pitman-Arm steering
    &Watts on Chassis vertical
    Watts-on-Chassis horizontal
    Watts on &Axle vertical
    Watts-on-Axle horizontal
    -
    How to add a suspension type
  &Open ...	Ctrl+O
  &Edit geometry	Ctrl+E
  &Edit geometry ...
    &1 File
    &2 File
    &3 File
    &4 File
    &5 File
  &Save	Ctrl+S
  Save &As ...
  User Co-ordinates Save As ...
  &Close
  &Close ...
    Close &All files
    Close &Last file
    Close &1st file
    Close &2nd file
    Close &3rd file
    Close &4th file
  Set &Default directory ...
  Pre&view files
  &Load old Pellow .geo file
    &Open old file ...
    &Set &Default diretory
    -
    Used &1
    Used &2
    Used &3
    Used &4
    Used &5
    Used &6
    Used &7
    Used &8
    Used &9
  &Translate points
    &Open
    Used &1
    Used &2
    Used &3
    Used &4
    Used &5
    Used &6
    Used &7
    Used &8
    Used &9
  Load suspension points ...
    &Open a point file
    &1 read
    &2 read
    &3 read
    &4 read
    &5 used
    &6 read
    &7 read
    &8 read
    &9 read
  -
  &Print
  Print Graphic	Ctrl+P
  &Fancy print ...
    &Static suspension
    &Parts
    &Dynamic suspension
    Se&tup options
    &Blank form
  &Grid display
  Special edi&ting
  Save C&urrent Car
  Save &Torvane file
  Run &Bump steer program ...
  -
  Used &1
  Used &2
  Used &3
  Used &4
  Used &5
  Used &6
  Used &7
  Used &8
  Used &9
  -
  E&xit	Alt+F4
Rear
  &New ...
    &Coil-over double A-arm
    &Rocker-arm double A-arm
    &Pull-rod double A-arm
    P&Ush-rod double A-arm
    Mo&noshock double A-arm
    -
    &Drag-link stock car
    &MacPherson Strut
    &5-link independent
      &Upper A-arm
      &Lower A-arm
      &True 5-link
    Trailing Link
    Trailing &Arm
    -
    &Truck-arm rear suspension
    &3-link solid rear suspension
    &4-link solid rear suspension
    4-link &No lateral
    -
    &Watts on Chassis
    Watts-on-Chassis horizontal
    Watts on &Axle
    Watts-on-Axle horizontal
  &Open ...
  &Edit
    &Forces
    &Mass or Corner Weights
  &Save
  Save &As ...
  &Close
  &Close ...
    Close &All
    Close &Last
  Set &Default directory ...
  Pre&view files
  -
  &Print
  Print Graphic
  &Fancy print ...
    &Static suspension
    &Dynamic suspension
    Set&up options
    &Blank forms
  Save current car
  -
  Used &1
  Used &2
  Used &3
  Used &4
  Used &5
  Used &6
  Used &7
  Used &8
  Used &9
&Edit
  Pick &File ...
    &1 file
    &2 file
    &3 file
    &4 file
    &5 file
  -
  &Suspension
  Suspension Mounts
  S&teering
  Pitman Arm steering
  &Auxiliary or Spring, Shock and Data Pot
  S&waybar
  Th&ird Spring
  &Pivot or Bell Crank
  &Monoshock
  &Halfshaft
  &Clearance and C.G.
  S&ketch
  &Origin
  Rotation Point
  &Notes
  -
  &MacPherson Strut
  &5-link independent
  Trailin&g link
  &Rearaxle
  Front Solid-axle steering
  &Lateral control
  Watts &Link
  Fi&xture
  Show suspension t&ype
  -
  Forc&es (springs and bars)
  Shock Forces (bump rubbers)
  Second Spring Forces
  Third Spring forces
  &Mass or Corner Weights
  Extra #&1
  Extra #&2
  Fixture files ...
    &New
    &Open ...
    &Edit
    &Save
    Save &As ...
    &Close
    -
    Used &1
    Used &2
    Used &3
    Used &4
    Used &5
    Used &6
    Used &7
    Used &8
    Used &9
  &User-defined editing
    &Open
    Used &1
    Used &2
    Used &3
    Used &4
    Used &5
    Used &6
    Used &7
    Used &8
    Used &9
  -
  Allow auto update
    &Allow auto update
    &No auto update
  Update-on-Change option
  Show Point being edited
  &Graphical
  -
  Coordinate system
  &Coordinate systems
  How to Measure a Car
    &General comments and Tools
    &Origin and coordinates
    &Track and Half-track
    Toe-&Steer and Toe-Span
    &Axis points
    &Ball-joints
    &Hub or Spindle
    -
    Future topic &1
    Future topic &2
    Future topic &3
  Limits of Wheel Travel
  Reasona&bleness Check
  Dudi Point
  -
  Track calculator
  Wheel calculator - Offset and Back Distance
  Wheel calculator - Right side
  Wheel calculator - Left side
  Hub center
  A&xis calculator
  CG calculation
  Fractions
  Accuracy
  -
  Close Edit form
  E&xit editing form
&Parts
  Pick &File ...
    &1 file
    &2 file
    &3 file
    &4 file
    &5 file
  -
  &Lower A-arm
  &Upper A-arm
  &Wheelbase and Track
  &Steering
  &Lower MacPherson strut
  &Upper MacPherson strut
  &Rearaxle
  &Lateral locating device
  S&pring and/or shock
  &Clearance
  &Origin
  Rotation Point
  Chassis frame points
  Chassis frame to Mounts
  &Notes
  -
  Coordinate systems
  Springs
  Spring - Right
  Spring - Left
  Shocks or Dambers
  Shock or Damper - Right
  Shock or Damper - Left
  Data Pots
  Data Pot - Right
  Data Pot - Left
  Rearaxle
  Lower Links
  Lower Link - Right
  Lower Link - Left
  Upper Links
  Upper Link - Right
  UpperLink - Left
  Lateral Link
  Watts Link
  -
  Jig Upright or Spindle
  Jig Lower A-arm
  Jig Upper A-arm
  Jig reset Upright, Upper and Lower
  Jig Assemble
  Jig Assemble - Right side
  Jig Assemble - Left side
  Setup A-arm program
  Jig Push-Pull Rod
  Jig Bell-Crank
  Jig Reset Push-Pull and Bell-Crank
  Jig Drag-Link steering
  Jig Drag-Link Cross Tie or Centerlink
  Jig Pitman-Arm
  Jig Rearaxle - complete
  Jig Rearaxle
  Jig Rear Links
  Jig Assemble Rearaxle
  Re-create Jigs
  Setup Rear-axle program
  Setup Upright or Spindle
  Setup Lower A-arm
  Setup Upper A-arm
  Setup Push-Rod / Pull-Rod
  Setup Steering tierod
  Setup Rearaxle
  Swap Lower and Upper graphics
  Solid-Model Highlight
  Verify Jig solution
  Jig Status
  Jig Debug for Dax
  Jig Debug Bell-Crank
  Jig Debug Drag-Link
  Jig Debug Rearaxle
  Compare or Rotate Uprights
  Compare Fix and Jig
  Jig Preview Upright/Spindle files
  Jig Preview A-arm files
  Show Setup values
  -
  &Backup points
  Restore points
  Compare Backup points
  Old_Parts
    Assemble a Double A-arm suspension
    Assemble a Double A-arm suspension - Right side
    Assemble a Double A-arm suspension - Left side
    Show &Jig points
    Adjust a Double A-arm suspension
      &Both sides
      &Right side
      &Left side
    &Upright / Hub / Wheel / Tire
      &Both sides
      &Right side
      &Left side
    &Lower A-arm
      &Both sides
      &Right side
      &Left side
    &Upper A-arm
      &Both sides
      &Right side
      &Left side
    &Steering tie-rod
      &Both sides
      &Right side
      &Left side
Design
  Extend &Upper A-arm
  Extend &Lower A_arm
  &Fit Upper A-arm
  Fit Lower A-arm
  &Kingpin, scrub and caster
  &Ackermann
  Steering &Tie-rod - Inboard
  Steering Tie-rod - Upright
  &Halfshaft and Wheel Axis
  -
  &Instant Center
  Instant center/&Roll center
  &Side-view swing-arm
  Total suspension &Design
  -
  Solid Rear-axle Camber and Steer
  Solid Rear-axle Lower-Link / Axle
  Solid Rear-axle Lower Link / Chassis
  Solid Rear-axle Upper Link / Axle
  Solid Rear-axle Upper-Link / Chassis
  Panhard Rod / Axle
  Panhard Rod / Chassis
  -
  Tamsel Measurements
Build
  Tire &Diameter
  &Track width
  &Camber angle
  &Kingpin angle and scrub
  Caster &Angle and trail
  Kin&gpin and Caster
  Rotat&ion Point
    &Contact point
    &Hub center
    &Lower ball joint
    &Upper ball joint
    &Steering tie-rod
  -
  Set&up permanent changes
  Set&up permanent changes ...
    &Right side
    &Left side
    &Both sides
  &Setup with A-arm
  &Setup with A-arm ...
    &Right side
    &Left side
    &Both sides
  Stability &2
  -
  &Assemble Right suspension
  Assemble Left suspension
  &Assemble Suspension both sides
  Assemble Right Steering Tierod
  Assemble Left Steering Tierod
  Assemble Steering Tierod both sides
  Assemble Drag-Link steering
  Assemble Truck Arms
  Assemble Bell Crank
  -
  Co&mpare Files
  Compare Parts
  Check Symmetry of Parts
  S&wap Fore-aft points
  Create S&ymmetry 
  &Move points
  -
  Fixture &Right
  Fixture &Left
  Fixture &Both
  Fixture &1
  Fixture &2
  Fixture &3
  Fixture &4
  &Print Fixture
  New Fi&xture
  Fixture &Option ...
    &Old method - rotate Hub
    &New method - choose rotation point
    &Final method
&Compute
  &Edit Geometry
  &Keyboard control	Ctrl+K
  &Mouse control
    &Mouse control
    Use &Limits
  Rotation Point
  &Wheel travel
  &Iterations	Ctrl+I
  -
  &Ride iteration
  R&oll iteration
  S&teer iteration
  Setup iteration
  -
  Ride and Roll Iteration
  Ride and Steer iteration
  Roll and Steer iteration
  &Force computation
  -
  solve for &Spring
  solve for S&hock
  solve for &Data pot
  solve for &Clearance
  solve for &3 clearances ...
    &Left cleanance 2
    &Right clearance 2
  solve for Front and Rear clearances
  solve for &Load
  solve for Compound Spring Load
  Show Load derivatives
  solve for Steering &Angle and shock
  solve for Steering Angle and Wheel travel
  solve for Set&up changes (temporary)
  solve for Set&up changes (temporary) ...
    &Right side
    &Left side
    &Both sides ...
  solve for Ride and Roll with tire squish	Ctrl+T
  solve Watts Link	Ctrl+W
  Vehicle D&ynamics
  Vehicle Dynamics	Ctrl+Y
  Vehicle Dynamics - set rear from front
  Vehicle Dynamics - Load Check	Ctrl+L
  Dax Paint Boxes
  -
  &Path analysis
    &Show computations
    &Computations only
    &Process Path
    CANCEL path analysis
  &Map analysis
    &Show computations
    &Computations only
    CANCEL Map Analysis
  Deri&vative analysis
  -
  Pitch angle ...
  Sketch &Vehicle (redraw)
  Reset suspension
Veh&icle
  &New
  &Open ...
  &Edit
  &Save
  Save &As ...
  &Close
  &Close ...
    Close &All
    Close &Last
  Set &Default directory ...
  Pre&view files
  -
  &Print
  Print Graphic
  &Load Sarovel file
  -
  Used &1
  Used &2
  Used &3
  Used &4
  Used &5
  Used &6
  Used &7
  Used &8
  Used &9
Anal&ysis
  &Origin
  &Fundamental analysis
  &Derivative analysis
  &Instant Center, front view
  Camber explanation
  Steering Tierod and Bump Steer
  Total Bump Steer
  Roll Centers ...
    &Explain roll centers
    Roll Center stability - Geometric method
    Roll Center Stability
    Explain Roll Center &Stability
    &Center of Pressure Variation
    -
    Stable RC: &Geometric method
    Stable RC: &Numeric method
    &4-bar Estimates of Camber and Scrub
    Debug Desired A-arm length
    -
    &Fundamental analysis
    &Movement of IC and RC
    4-bar Theory
    4-bar Practice
  A&ngles
  3-D angles
  &Steer-link attached to A-arm
  Tire Plane and Hub Rotation
  Caster Theory
  Kingpin Theory
  Caster and Kingpin Gain
  Scrub and CG movement
  -
  &A-arm analysis
  &Side-View Swing-Arm
  A&nti-dive, anti-squat
  &Zoruroze N-line analysis
  Birdcage &4-bar Linkage analysis
  &H-Beam analysis
  &Pitch Center
  Force-&Based Roll Center
  Reconcile Instant Centers
  &Solid Rear-axle analysis ...
    &Panhard Rod analysis
    &Rotation analysis
    &Live rear-axle force distribution
    Roll Center &Force calculations
    &Roll Axis in plan view
    &Spring displacement
    &Drive angles and steering
    Torque Arm solid-axle
    &Jacobs Lagged and Mumford Link
    &U-Bar Swaybar analysis
    Twist and Bend
    Solid-Axle Steering
    Bearings absorb Twist
  Independent Roll Center force calculations
  Axis of Rotation
  &Links
  -
  Au&xiliary (springs, shocks and Poten)
  &Rising rate
  Fundamental Roll Center
  Anti-roll bars ...
    &Anti-roll bar and 3rd spring analysis
    &T-bar analysis
    Torsion bar
    &Bending bar analysis
    &Jig analysis
    Tire &Load analysis
  Bell-Crank analysis ...
    Bell-Crank &Axis analysis
    Bell-Crank &Design
    Bell-Crank &Rotation analysis
    Bell-Crank &Force analysis
    Bell-Crank (push-rod, pull-rod)
    Reverse rotation Dax only
  Radical Nick-Link
  &MacPherson Strut analysis
  Point &Movement
  Spring attached to Lower Link
  Spring attached to Push/Pull Rod
  Tire &Load analysis
  Total Tire Loads
  Ride and Roll Stiffness
  -
  Dra&glink steering
  Jig Draglink steering analysis
  &Watts Link / Panhard rod
  Ac&kermann analysis
  Steering A&xis analysis
  Torvane Steering Axis analysis
  &5-Link Virtual Ball Joints
  &Halfshaft / Driveshaft analysis
  New Halfshaft analysis
  -
  &Tire Deflection or squish
  Forces on suspension links / Roll
  Forces on suspension links / Pitch
  Dat&um Roll Center
  F&orce computations
  Render Solid &Model graphic
  Overlay Solid-Model graphic
  &Vehicle Dynamics explanation ...
    &Start explanation
    &Next explanation
    &Animate explanations
    &Validate
    &Rigid-bofy verification
    Load comparison
  Center of Gravity analysis
  &4-bar linkage
Da&ta/Maps
  &New ...
    &Dizuv Instruments
    CDS binary
    &Edge
    &MATLAB
    &ASCII blank-separated
    ASCII comma-&separated
    Pre-Process ASCII files ...
    Plova &Sarovel
    &DataStar
    &ZEP Analysis of Lap data
    -
    Motec data Help
    PI data Help
    Competition data Help
    -
    &1 used
    &2 used
    &3 used
    &4 used
    &5 used
    &6 used
    &7 used
    &8 used
    &9 used
  &Open ...
  &Edit or re-draw
  &Save
  Save &As ...
  &Close
  Set &Default directory
  Pre&view map files
  -
  &ZEP analysis of Map data
  Compute &Map / Animation Edit
  Merge ZEP with Map data
  Stop animation
  Compute No show
  -
  Driver flying carpet
  Driver Activity Map
  Driver View from cockpit
  Driver Controls
  Special Display
  -
  Used &1
  Used &2
  Used &3
  Used &4
  Used &5
  Used &6
  Used &7
  Used &8
  Used &9
&Graph
  Graph 1 variable
  Graph &2 variables
  Graph &3 variables
  Graph &4 variables
  Graph &6 variables
  &No graphs
  -
  &Wide data graphs
    &Narrow graphs
    &Wide graphs
    &Very wide graphs
    -
    &Toggle width
  &Smart scaling
  &Freeze current scale
  Set graph scale ...
    Graph &1
    Graph &2
    Graph &3
    Graph &4
    Graph &5
    Graph &6
  Data &marker ...
    &Set and show marker
    &No marker
  -
  Graph #1 dialog
  Graph #2 dialog
  Graph #3 dialog
  Graph #4 dialog
  Graph #5 dialog
  Graph #6 dialog
  -
  Print graph #1
  Print graph #2
  Print graph #3
  Print graph #4
  Print graph #5
  Print graph #6
  -
  &Text values #1
  Text values #2
  Text values #3
  Text values #4
  Text values #5
  Text values #6
  Text all values
  -
  Save Text or &CSV file
  Curve &Fit
Tab&le
  &Show Table
  &Hide table
  &Clear table
  &Print table
  Print formatted
  Set &Font
  Save Table content &As ...
    &Text file
    &Blank-seperated ASCII
    &Comma-seperated ASCII
  &ZEP plot
  Si&ze of table ...
    &Minimum
    &Normal
    &Large
    Ma&ximum
  Table Dialog	Ctrl+B
  &Name current position
  &Eliminate Duplicates
  -
  Table &1: Right side suspension
  Table &2: Camber and ToeSteer
  Table &3: Spring and Motion Ratio
  Table &4: Shock and Motion Ratio
  Table &5: Steering and Ackermann
  Table &6: Instant Centers and Roll Center
  Table &7: Hub center
  Table &8: Clearances
  Table &9: Left and Right suspension
  Table 1&0: Clearance and IC height and length
  &Multiple file - data variable
  -
  &User tables ...
    User &1
    User &2
    User &3
    User &4
    User &5
    User &6
    User &7
    User &8
    User &9
  &Define/Open/Edit user tables ...
    &New user tables
    &Open user tables
    &Edit user tables ...
      Edit table &1
      Edit table &2
      Edit table &3
      Edit table &4
      Edit table &5
      Edit table &6
      Edit table &7
      Edit table &8
      Edit table &9
      &Current table
    &Edit user tables
    &Save user tables
    Save &As ...
    &Close
    Set &Default Directory
    Pre&view user tables
    -
    File &1
    File &2
    File &3
    File &4
    File &5
    File &6
    File &7
    File &8
    File &9
  &Quick user Table ...
    &New user table
    &Open a user table
    &Edit a user table
    &Save user table
    Save &As ...
    &Close
    Set &Default Directory
    Pre&view user tables
    -
    User &1
    User &2
    User &3
    User &4
    User &5
    User &6
    User &7
    User &8
    User &9
  -
  Tamsel Measurements
  Auto-Process computations
  Process Tamsel measurements
  Setup Values for Tamsel Measurements
  Clear Tamsel Measurements data
Reports
  Load Pat&h file
    &New
    &Open
    &Edit
    &Save
    Save &As ...
    &Close
    Set default directory ...
    Pre&view path files
    -
    &Ride path
    Ro&ll path
    S&teer path
    Sarovel path
    &Comma-Separated-Variable file
    Add c&urrent position
    &Print
    &Graph
    -
    Used &1
    Used &2
    Used &3
    Used &4
    Used &5
    Used &6
    Used &7
    Used &8
    Used &9
  Load &Map file
    &Open
    Set &Default directory ...
    Pre&view map files
    -
    Used &1
    Used &2
    Used &3
    Used &4
    Used &5
    Used &6
    Used &7
    Used &8
    Used &9
  &ZEP Analysis
  ZEP points currently
  Clear ZEP array
  -
  &Points - Vemo co-ordinates
  Points - User co-ordinates
  &Solved - Vemo co-ordinates
  Solved - User co-ordinates
  Vehicle Frame of Reference - Vemo co-ordinates
  Vehicle Frame of Reference - User co-ordinates
  Point movement
  Pro&blem
  &Results
  Pr&ocess
  &Forces
  &External
  &Values
  Vehicle D&ynamics
  -
  &Trace paint
  Fi&xture
  Rotate &Lower A-arm
  Transform Points
  -
  &Compare results
  Compare Points
  Compare Dynamic points
  Vicinity Check
  -
  Verify computations
  Verify points
  Verify Symmetry
  &Limits of suspension travel
  Test Jig Rotations
  -
  &Display (carpet plots)
  D&isplay
&View
  &Elevation
  &Rotation
  Spin Angle
  &Scale
  &X center
  &Ycenter
  &Z center
  -
  S&tandard (rear view: standard scale)
  R&ear view
  &Front view
  S&ide view
  Side view with Tire Circumference
  &Plan (top view)
  &Offset view
  -
  &Define a view
  Define user &View ...
    Define &1
    Define &2
    Define &3
    Define &4
    Define &5
    Define &6
    Define &7
    Define &8
    Define &9
  -
  &1 user
  &2 user
  &3 user
  &4 user
  &5 user
  &6 user
  &7 user
  &8 user
  &9 user
  -
  &Geometry Control Dialog
  &3-D rotations
  Show or &Hide 3-D panel
    &Show 3-D panel
    &Hide 3-D panel
  Redraw
  -
  Screen &Layout ...
    &Full view
    3-D &Above
    3-D &Below
    &3-D Views
    &Perspective
    &Two views
    -
    &Sub-displays
    Front and Rear together
    Spot &Editing
    -
    &Data
    Data &2
    Data 3
    &No data
    &Wide data plots
    Smart Scaling
    -
    Print 1 data
    Print 2 data
    Print 3 data
    -
    Real estate
  Data &Marker ...
    &Show Marker
    &No marker
  &Mouse control
    &Mouse control
    use &Limits
  Show Ta&ble of values ...
    &Show table
    &Hide table
    &Clear table
    &Print table
    Set &Font
    Save Table content &As ...
    &ZEP Plot/save table values
    Si&ze of table ...
      &Minimal size
      &Normal size
      &Large size
      Ma&ximum size
    Table Dialog
    &Name current position
    &Eliminate Duplicates
    -
    Table &1: Right side suspension
    Table &2: Camber and ToeSteer
    Table &3: Spring and Motion Ratio
    Table &4: Shock and Motion Ratio
    Table &5: Steering and Ackermann
    Table &6: Instant Centers and Roll Center
    Table &7: Hub center
    Table &8: Clearances
    Table &9: Left and Right suspension
    Table 1&0: Left and Right Clearance and IC length and height
    -
    &User tables ...
      User table &1
      User table &2
      User table &3
      User table &4
      User table &5
      User table &6
      User table &7
      User table &8
      User table &9
    &Design user tables ...
      &New user tables
      &Open user tables
      &Edit user tables
        Edit user &1
        Edit user &2
        Edit user &3
        Edit user &4
        Edit user &5
        Edit user &6
        Edit user &7
        Edit user &8
        Edit user &9
        &Current table
      &Edit user tables
      &Save user tables
      Save &As ...
      &Close user tables
      Set &Default Directory
      Pre&view user tables
      -
      File &1
      File &2
      File &3
      File &4
      File &5
      File &6
      File &7
      File &8
      File &9
Cli&pboard
  Mouse &Box
  Si&ze of mouse box
  -
  &Copy Box	Ctrl+C
  Copy &Graphic
  Copy entire &Screen
  Save file &As ...
    Save &Box
    Save &Graphic
    Save entire &Screen
    -
    Save Jpeg Box
    Save &Jpeg Graphic
    Save &Jpeg entire screen
  Large JPEG
  Picture Dialog
  -
  &Notemaker
  N&otes
  -
  ShortCut
&Utility
  &Initial Options
  &Units
    &Standard
    &Metric
    Scale file
    &Numeric display ...
      &Decimal XX.XXX
      Decimal XX.XXXXX
      Fraction XX X/16
      Fraction XX X/16 +error
      Fraction XX  X/32
      Fraction XX X/32 +error
      Fraction XX X/64
      Fraction XX X/64 +error
    1 / &Eighth up-down buttons
  -
  &Motion Ratio ...
    &Motion ratio ( < 1 )
    &Velocity Ratio ( > 1 )
  &ToeSteer measurement ...
    &Degrees
    &Toe Span
    &Example of toe span
  Error &Warning level ...
    Show &All warnings
    Ignore &Intersecting lines (parallel)
    Error level &2
    Error level &3
    Error level &4
    Error level &5
    Error level &6
    Error level &7
    Error level &8
    &No error warnings
  Ac&kermann option ...
    &Turn Center perpendicular
    &Percent classic NetSteer
    &Both computations
  FAP 2nd value option ...
    &Ride derivative
    &Percent links
  &Edit option ...
    &Check sums
    &Incline angle
  &Half-track option ...
    &Full track
    &Half track
  Track height option ...
    &Ground level
    &Hub height
  &Name points option ...
    &Road racing
    &Stock car racing
  Ride height extreme factor ...
    &1 Tire Radius
    &2 Tire Diameter
    &4 double diameter (off-road)
  &Fixture option ...
    Show shadow suspension
    &No shadow
  Steering Bo&x Ratio ...
    &Steering Wheel degrees
    &Rack Travel (original)
    &Example of box ratio
  Length measurement ( Spring, Shock, Data pot) ...
    &Displacement from zero
    &Absolute length
  Shock2 vs Data Poten ...
    &2nd Shock
    Data &Poten
  Tire Load with Corner Weight ...
    &Add scale weight
    &Zero base
  Instant Center dLength value ...
    &No third value
    &3rd value dIClength/dRide
  Swaybar Twist by Jig analysis
  New steer determination
  Limit steering input
  Filename display option ...
    &Short filename
    &Full filename
  -
  &Iteration option ...
    &Linear
    &Zero out
    &Retrace from Zero
  Maximum &Iterations ...
    &10
    &20
    &30
    &40
    &50
    &80
    1&00
    150
    200
  Animation delay ...
    &No delay
    &Live (1/10 second)
    &Quarter second
    &Half second
    &One second
    &Two seconds
    &Five seconds
  &Allow auto paint ...
    &Allow auto paint
    &No auto paint
  Do Motion ratio ...
    &Do motion ratio
    &No motion ratio
  Watts calculation
    &Attempt Watts calculation
    &No Watts calculation
  Attach rotating part method ...
    &New method
    &Original method
  -
  &Color labels ...
    &Black
    &White
    &Color
  Color &Background ...
    &White background
    &Black background
    &Color background
  Color of edit panel
  Font
  Graphical Font
  Special Display Font
  &List box font
  &Notes Memo font
  Table Font
  Determine F&ont size ...
  Form si&ze
    &640 x 480
    &800 x 600
    800 x 720 &web site
    1270 x 980 Run Jpegs
    &1024 x 768
    1&382 x 744 wide
    1&200 x 1024
    1&400 x 1024
    90% of screen
    92% of screen
    95% of screen
    98% of screen
    &Double Maximum
    -
    &Normal
    &Maximize
    -
    &Show size
    PaintBox1
  Resize form
  -
  Geometry Control dialog
  &Debug geometry dialog	Ctrl+D
  Junk (original) Geo dialog	Ctrl+J
  Process Mouse Left-click
    &Enable Process left-mouse button
    &Disable Process left-mouse
    &Edit Vehicle X-Y-Z coordinates
    Edit &Parts X-Y-Z coordinates
    Parts &Jig coordinates
    &Move graphic
  As&ymmetry Alert
  -
  Save &Package file ...
  Open and Debug Geometry file ...
  Ball &Joint calculator
  F&ractions
  -
  First Load debug option
  Set minimal options
  Show CurrentCompute
  Draw Special CHRs
  Program Status for Dax
  EditWithoutSave
  Undo numbers
  Current Date
  Memory usage check
  Debug ...
    &Debug ON
    &No debug
  Trace AttachRotatePart
    &Do trace ARP
    &No trace ARP
  Solid Model graphics ...
    &Trace operations
  Shut Down Test
  SolverExternal
&Help
  &Description
  Computer requirements
  &Installation
  &Updates
  Getting &Started
  &Quick start
  Quick Summary of Pulldown menus
  How to use
  &Print graphics
  &User Friendly
  Further &Readings ...
    Reading &1
    Reading &2
    Reading &3
    Reading &4
    Reading &5
    Reading &6
    Reading &7
    Reading &8
    Other &Books
    -
    Catalogues and web sites
    SAE Definitions
  &Mathematics
  Curr&ent status
  Program &Versions
  Pu&blications
  Program H&istory ...
    History 2015
    History 2014
    History 2013
    History 2012
    History 2011
    History 2010
    History 200&9
    History 200&8
    History 200&7
    History 200&6
    History 200&5
    History 200&4
    History 200&3
    History 200&2
    History 200&1
    History 200&0
  &Frequently Asked Questions
  &Values
  Glossary
  Lessons ...
    Lesson &1 - Introduction to Tarvix3
    Lesson &2 - Chassis Tilt and Bump Steer
    Lesson &3 - Graphics
    Lesson &4 - Roll Center Behavior
    -
    Lesson &5 - Adjusting an Independent Front Suspension
    Lesson &6 - Assembling a Front Suspension
    Lesson &7 - Adjusting a Rear Suspension
    Lesson &8 - Push-Pull rods and Bell Cranks
    -
    Lesson &9 - Copying points from Setup Aarm
  -
  &Help
  Map ID ...
  Dax To Do list
  -
  &Contact Kestrel Motorsport Engineering
  &About the Tarvix3 program
&Quit
  &Quit
)";

// Uses the same notation for menus that are not on the bar: a line without indentation is a
// popup's title and the lines under it are its items. Vehicle Dynamics #8 is the one entry here
// with a submenu, its four Vrek lines standing four blanks in. Like the constant above, the text
// begins with a line break, because the raw string opens before the first title, and ends with
// one, so code that splits it into lines has to allow for an empty piece at both ends. Some
// captions, such as the frequently asked questions, also stand in the Help menu above and are
// written out in both.
inline constexpr const char* kExpectedPopups = R"(
Pick a file
  &1 case
  &2 case
  &3 case
  &4 case
  &5 case
Packages
  &Demo
  &Open ...
  -
  &1 used
  &2 used
  &3 used
  &4 used
  &5 used
  &6 used
  &7 used
  &8 used
  &9 used
Demonstrations
  &Standard demo
  &Compare two Standard files
  Roll Center control
  &Ride iteration demo
  Ac&kermann demo
  &Drop-Snout stock car
  &Another stock car
  Fi&xture demo
  Calculate forces
  3rd spring with &U-bar
  3rd spring with T-bar
  &Formula car with Push-rod
  Cross-Rocker 3rd Spring
  Mo&noshock with Push-rod
  Trailing-Link or Semi-Trailing Link
  Trailing-Arm
  &Truck-arm rear (stock car)
  &3-link rear (solid axle)
  &4-link rear (solid axle)
  &H-Arm independent rear
  Torque-Arm Four-Link
  Twist and Bend 4-link
  Solid-Axle Front with Steering
  Solid-axle Front with Pitman-Arm Steering
  &Bird Cage 4-link
  Bird Cage Swing-Arm
  Bird Cage Fore-aft
  Dirt-Track 3-link rear suspension
  Dirt-Track No-Lateral 4-link rear
  Dirt-Track front suspension
  &5-link independent
  &MacPherson Strut
  Pitman-Arm steering
  Front and Rear: Stock Car
  Front and Rear: Formula car
  T&ire Squish
  Data and Ma&p
  Trade Sho&w
  Vehicle Dynamics #&1 - Coil and Truck-Arm
  Vehicle Dynamics #&2 - Drag-Link and Truck-Arm
  Vehicle Dynamics #3 - Double A-arm front and rear
  Vehicle Dynamics #4 - Test case
  Vehicle Dynamics #5 - Published test case
  Vehicle Dynamics #&6 - Tarvix2 test case
  Vehicle Dynamics #&7 - Tarvix2 test case with Anti
  Vehicle Dynamics #8 - Vrek
    Vrek #&1 - Symmetrical chassis
    Vrek #&2 - Open Wheel
    Vrek #&3 - Stock Car
    Vrek #&4 - Short Track
  Vehicle Dynamics #&9 - future
Course samples
  Vrek &1 Symmetrical Chassis
  Vrek &2 Short Track front
  Vrek &3 Short Track rear
  Vrek &4 Open Wheel front
  Vrek &5 Open Wheel rear
  Vrek &6 Stock Car front
  Vrek &7 Stock Car rear
  Vrek &8 Short Track front and rear
  Vrek &9 Open Wheel front and rear
Read Me
  &Frequently Asked Questions
  &Glossary
  Quick &Summary of Pulldown menus
  &Values
  &Demo files
  -
  Program &History
  &Lessons
  Hot &Keys
  &Contact Kestrel Motorsport Engineering
)";
